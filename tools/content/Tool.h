#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/content/Script.h"

namespace content {

// What a builder is given: its source, its main output, the name=value
// variables after them, and the list of files it wrote (removed again when
// it fails, so a failed build never leaves an output that looks current).
struct ToolRun {
    std::string source, output;
    Variables variables;
    std::vector<std::string> written;
};

// The shared main of the builders: `tool SOURCE OUTPUT [name=value...]`.
// Creates the output's folder, runs the builder and reports errors.
int RunTool(int argc, char** argv, const std::function<void(ToolRun&)>& build);

bool EndsWith(const std::string& text, const std::string& end);

// The path with its extension (from the last '.') replaced.
std::string ReplaceExtension(const std::string& path, const std::string& extension);

} // namespace content
