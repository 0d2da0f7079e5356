#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The desktop's message box lays a text out one line per line break, as wide
// as its longest line: longer than this many characters, a line would pass
// the edges of the narrowest screen the game runs on (1024 pixels) in the box
// fonts of the usual desktops.
constexpr size_t kBoxLineChars = 64;

// The UTF-8 text with its lines broken at spaces so that none is longer than
// `columns` characters; a word longer than that is cut where the line ends.
std::string WrapBoxText(std::string_view text, size_t columns = kBoxLineChars);

} // namespace platform
