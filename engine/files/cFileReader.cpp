/*
 * Turns engine paths into disk paths with DiskResolve and hands them to the platform or the C
 * runtime; nothing is kept between calls.
 */
#include "engine/files/cFileReader.h"

#include "engine/files/DiskPath.h"
#include "engine/files/cFileUsual.h"
#include "platform/system/RegularFile.h"

bool cFileReader::Exists(const std::string& path)
{
    return platform::IsRegularFile(DiskResolve(path, false));
}

std::FILE* cFileReader::Open(const std::string& path, const char* mode)
{
    // Modes w and a can make the file, while "r+" needs an existing one and so does not count as
    // creating.
    bool creates = mode && (mode[0] == 'w' || mode[0] == 'a');
    return platform::OpenRegularFile(DiskResolve(path, creates), mode);
}

int cFileReader::GetSize(const std::string& path)
{
    // The local object owns the stream and closes it on return.
    cFileUsual file(Open(path, "rb"));
    return file.GetSize();
}

bool cFileReader::Delete(const std::string& path)
{
    return std::remove(DiskResolve(path, false).c_str()) == 0;
}
