#include "engine/files/UnreadableFile.h"

#include "engine/config/Log.h"
#include "engine/files/DiskPath.h"
#include "engine/files/FilePaths.h"
#include "engine/files/cFileManager.h"
#include "platform/system/RegularFile.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Where a name the search did not find would stand in the working folder.
std::string DiskCandidate(const char* name)
{
    return IsAbsolutePath(name) ? std::string(name) : FileWorkingFolder() + AsciiLower(name);
}

const char* WhyNotOpened(const char* name)
{
    const std::string path = DiskResolve(DiskCandidate(name), false);
    if (platform::IsRegularFile(path)) {
        return "it cannot be opened";
    }
    std::error_code error;
    return std::filesystem::exists(path, error) ? "it is a folder or no regular file" : nullptr;
}

} // namespace

const char* FileUnreadableReason(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    cFileBase* file = FileOpen(name, 1);
    if (file == nullptr) {
        return WhyNotOpened(name);
    }
    const int size = FileGetSize(file);
    FileClose(file);
    return size < 0 ? "it is larger than 2 GB" : size == 0 ? "it is empty" : nullptr;
}

bool LogUnreadableFile(const char* kind, const char* name)
{
    const char* reason = FileUnreadableReason(name);
    if (reason != nullptr) {
        LogPrintf("%s %s cannot be read (%s)", kind, name, reason);
    }
    return reason != nullptr;
}
