#pragma once

#include <string>
#include <vector>

#include "tools/content/FontSource.h"
#include "tools/content/Glyphs.h"

namespace content {

// Writes the font table in the source's format to `output` and its textures
// beside it, named after it with the extension ".png" (an engine font's state
// textures add "_disabled", "_selected" and "_pressed" to the name). Every
// file is added to `written` before it is written.
void WriteFontFiles(const FontSource& source, const GlyphSet& glyphs, const std::string& output,
                    std::vector<std::string>& written);

} // namespace content
