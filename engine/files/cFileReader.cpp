#include "engine/files/cFileReader.h"

#include <filesystem>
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
    return std::fopen(DiskResolve(path, creates).c_str(), mode);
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
