#pragma once

#include <cstdio>
#include <string>

// The file manager's disk operations. Paths are engine paths (DiskPath.h maps
// them); UTF-8 goes to the file system unchanged. Only regular files count:
// a folder, a named pipe or a device is no file, and none is ever waited on.
class cFileReader {
public:
    // The path names a regular file.
    static bool Exists(const std::string& path);
    // A C runtime mode; null when the file cannot be opened or is no regular
    // file.
    static std::FILE* Open(const std::string& path, const char* mode);
    // 0 when the file cannot be opened, -1 when an int cannot hold its size.
    static int GetSize(const std::string& path);
    static bool Delete(const std::string& path);
};
