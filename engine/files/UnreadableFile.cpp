#include "engine/files/UnreadableFile.h"

#include "engine/config/Log.h"
#include "engine/files/DiskPath.h"
#include "engine/files/FilePaths.h"
#include "engine/files/cFileManager.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string CannotOpen(int error)
{
    return std::string("cannot be opened: ") + std::strerror(error);
}

// Where a name the search did not find would stand in the working folder.
std::string DiskCandidate(const char* name)
{
    return IsAbsolutePath(name) ? std::string(name) : FileWorkingFolder() + AsciiLower(name);
}

} // namespace

std::string WhyUnreadable(std::string_view enginePath)
{
    const std::string path = DiskResolve(enginePath, false);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? std::string() : CannotOpen(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return "is a folder";
    }
    if (!S_ISREG(status.st_mode)) {
        return "is not a regular file";
    }
    if (status.st_size > INT32_MAX) {
        return "is larger than 2 GB";
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return CannotOpen(errno);
    }
    ::close(fd);
    return {};
}

std::string FileUnreadableReason(const char* name)
{
    if (name == nullptr) {
        return {};
    }
    cFileBase* file = FileOpen(name, 1);
    if (file == nullptr) {
        return WhyUnreadable(DiskCandidate(name));
    }
    const int size = FileGetSize(file);
    FileClose(file);
    return size < 0 ? "is larger than 2 GB" : size == 0 ? "is empty" : std::string();
}

bool LogUnreadableFile(const char* kind, const char* name)
{
    const std::string reason = FileUnreadableReason(name);
    if (!reason.empty()) {
        LogPrintf("%s %s cannot be read (it %s)", kind, name, reason.c_str());
    }
    return !reason.empty();
}
