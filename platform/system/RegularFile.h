#pragma once

#include <cstdio>
#include <string>

namespace platform {

// Whether the path (links followed) names a regular file: a folder, a named
// pipe, a device or a socket is no file to read or write.
bool IsRegularFile(const std::string& path);

// The C runtime's fopen for regular files only, and one that never waits: a
// named pipe or a device would hold an open, or a read, until someone else
// acts. Anything but a regular file is refused before it is opened, and the
// open itself does not block, so one swapped in meanwhile is refused too.
// Null, with errno set, when the file cannot be opened or is no regular file.
std::FILE* OpenRegularFile(const std::string& path, const char* mode);

} // namespace platform
