/*
 * Gives the builders a common frame for arguments, error reports and clean-up, and helpers for the
 * file names they check and derive.
 */
#include "tools/content/Tool.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace content {

int RunTool(int argc, char** argv, const std::function<void(ToolRun&)>& build)
{
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " SOURCE OUTPUT [name=value...]\n";
        return 2;
    }
    ToolRun run{argv[1], argv[2], {}, {}};
    try {
        run.variables = ParseVariables(argc, argv, 3);
        std::filesystem::path folder = std::filesystem::path(run.output).parent_path();
        if (!folder.empty())
            std::filesystem::create_directories(folder);
        // Listed before the build starts, so a half-written output is removed too. A bad variable
        // or folder fails earlier, with the list still empty, and leaves an existing output alone.
        run.written.push_back(run.output);
        build(run);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        std::error_code ignored;
        for (const std::string& file : run.written)
            std::filesystem::remove(file, ignored);
        return 1;
    }
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size test must come first: for a shorter text the subtraction would wrap and compare
    // would throw.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string ReplaceExtension(const std::string& path, const std::string& extension)
{
    size_t dot = path.rfind('.');
    size_t slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "out.v2/name" gets the extension appended.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + extension;
    return path.substr(0, dot) + extension;
}

} // namespace content
