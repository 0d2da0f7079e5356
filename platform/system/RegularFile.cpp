#include "platform/system/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The open flags of a C runtime mode ("rb", "wb", "r+b", "ab", ...); -1 for
// a mode fopen would refuse.
int OpenFlags(const char* mode)
{
    if (mode == nullptr) {
        return -1;
    }
    const bool update = std::strchr(mode, '+') != nullptr;
    switch (mode[0]) {
    case 'r':
        return update ? O_RDWR : O_RDONLY;
    case 'w':
        return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a':
        return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default:
        return -1;
    }
}

// Whether the status is a regular file's; errno says why not when it is not.
bool Regular(const struct stat& status)
{
    if (S_ISREG(status.st_mode)) {
        return true;
    }
    errno = S_ISDIR(status.st_mode) ? EISDIR : ENXIO;
    return false;
}

// Something that stands at the path but is no regular file is refused;
// nothing at all is left to the open.
bool MayOpen(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) != 0 || Regular(status);
}

// The descriptor once it is known to be a regular file, with reads and
// writes blocking again as the stream expects.
bool SettleOpened(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !Regular(status)) {
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    return flags != -1 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

} // namespace

bool IsRegularFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::FILE* OpenRegularFile(const std::string& path, const char* mode)
{
    const int flags = OpenFlags(mode);
    if (flags == -1) {
        errno = EINVAL;
        return nullptr;
    }
    if (!MayOpen(path)) {
        return nullptr;
    }
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd == -1) {
        return nullptr;
    }
    std::FILE* stream = SettleOpened(fd) ? ::fdopen(fd, mode) : nullptr;
    if (stream == nullptr) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return stream;
}

} // namespace platform
