#include "engine/config/IniFileAccess.h"

#include <cstdio>
#include <memory>

#include "platform/system/Folders.h"

bool IniReadFile(const std::string& name, std::string& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(platform::NativePath(name).c_str(), "rb"), std::fclose);
    if (!file) {
        return false;
    }
    char chunk[16 * 1024];
    size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        bytes.append(chunk, count);
    }
    return !std::ferror(file.get());
}

bool IniWriteFile(const std::string& name, const std::string& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(platform::NativePath(name).c_str(), "wb"), std::fclose);
    if (!file) {
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return std::fclose(file.release()) == 0 && written;
}
