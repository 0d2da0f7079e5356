/*
 * Loads whole ini files into a string through the file manager and writes them back with stdio.
 */
#include "engine/config/IniFileAccess.h"

#include <cstdio>
#include <memory>

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "engine/files/cFileReader.h"

bool IniReadFile(const std::string& name, std::string& bytes)
{
    void* data = nullptr;
    int size = FileLoad(name.c_str(), &data);
    if (size > 0) {
        bytes.assign(static_cast<const char*>(data), static_cast<size_t>(size));
    }
    // Runs on both outcomes; data starts as null, so there is nothing to free if no buffer was
    // handed over.
    EngineFree(data);
    return size > 0;
}

bool IniWriteFile(const std::string& name, const std::string& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(cFileReader::Open(name, "wb"),
                                                         std::fclose);
    if (!file) {
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // The close comes first so that it runs even after a short write; buffered bytes may fail to
    // reach the disk only here.
    return std::fclose(file.release()) == 0 && written;
}
