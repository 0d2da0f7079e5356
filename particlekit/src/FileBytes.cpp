#include "FileBytes.h"

#include "LoadError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PyroParticles {

namespace {

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd != -1) {
            ::close(fd);
        }
    }
};

} // namespace

std::string ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    // Opened without waiting and read only when a regular file: a named pipe
    // or a device in the effect's place would hold the host for ever.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    if (file.fd == -1 || ::fstat(file.fd, &status) != 0) {
        throw LoadError(path + ": cannot open");
    }
    if (!S_ISREG(status.st_mode)) {
        throw LoadError(path + ": not a regular file");
    }
    std::string bytes;
    char chunk[4096];
    ssize_t count = 0;
    while ((count = ::read(file.fd, chunk, sizeof chunk)) > 0) {
        bytes.append(chunk, static_cast<std::size_t>(count));
        if (bytes.size() > maxBytes) {
            throw LoadError(path + ": larger than " + std::to_string(maxBytes) + " bytes");
        }
    }
    if (count < 0) {
        throw LoadError(path + ": read failed");
    }
    return bytes;
}

} // namespace PyroParticles
