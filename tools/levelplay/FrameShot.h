#pragma once

// The frame last drawn, as the player saw it, written to a PNG file.

#include <string>

namespace levelplay {

// False, with the reason, when the frame cannot be read or the file written.
bool WriteFrameShot(const std::string& path, std::string& error);

} // namespace levelplay
