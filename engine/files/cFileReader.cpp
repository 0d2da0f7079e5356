#include "engine/files/cFileReader.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

#include "engine/files/DiskPath.h"
#include "engine/files/cFileUsual.h"

bool cFileReader::Exists(const std::string& path)
{
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(DiskResolve(path, false), ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::FILE* cFileReader::Open(const std::string& path, const char* mode)
{
    bool creates = mode && (mode[0] == 'w' || mode[0] == 'a');
    std::FILE* stream = std::fopen(DiskResolve(path, creates).c_str(), mode);
    // A folder opens for reading here, and reads as endless junk: it is no
    // file, as Exists says.
    struct stat status {};
    if (stream != nullptr && fstat(fileno(stream), &status) == 0 && S_ISDIR(status.st_mode)) {
        std::fclose(stream);
        return nullptr;
    }
    return stream;
}

int cFileReader::GetSize(const std::string& path)
{
    cFileUsual file(Open(path, "rb"));
    return file.GetSize();
}

bool cFileReader::Delete(const std::string& path)
{
    return std::remove(DiskResolve(path, false).c_str()) == 0;
}
