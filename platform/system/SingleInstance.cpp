/*
 * Decides by an flock on a file in the given folder which start becomes the running copy, and lets
 * later starts signal it through a local socket. Acquire either takes the lock and listens, or
 * knocks at the holder's socket and returns null. The object is registered with the message queue
 * for its whole life, and its Poll turns waiting connections into a window message. A connection
 * carries no data: its arrival is the whole signal.
 */
#include "platform/system/SingleInstance.h"

#include "platform/window/MessageLoop.h"
#include "platform/window/Utf16.h"
#include "platform/window/Window.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A second start may come while the first is still opening its socket.
constexpr int kKnockAttempts = 20;
// Twenty attempts with this pause after each give the running copy about one second to open its
// socket.
constexpr auto kKnockPause = std::chrono::milliseconds(50);

// The identifier as a file name: anything but letters, digits, '-', '_' and '.'
// becomes '_', so no identifier reaches outside the folder.
std::string FileNameFor(std::u16string_view identifier)
{
    std::string name = Utf16ToUtf8(identifier);
    for (char& c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.';
        // The test runs on UTF-8 bytes, so a single "ü" becomes two underscores.
        c = plain ? c : '_';
    }
    return name + ".lock";
}

// An abstract socket address derived from the lock file itself, whatever
// path reached it: nothing to clean up after a crash, and one per lock file.
sockaddr_un SocketAddress(int lockFd)
{
    struct stat file {};
    fstat(lockFd, &file);
    // A 64-bit FNV-1a hash over the bytes of the device and inode numbers. Both starts must arrive
    // at the same value, or the knock goes to another address.
    uint64_t hash = 14695981039346656037ull;
    for (const uint64_t part : {uint64_t(file.st_dev), uint64_t(file.st_ino)}) {
        for (int shift = 0; shift < 64; shift += 8) {
            hash = (hash ^ ((part >> shift) & 0xFF)) * 1099511628211ull;
        }
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The first byte of sun_path stays zero, which marks the name as abstract on Linux, so the
    // text starts at the second.
    std::snprintf(address.sun_path + 1, sizeof(address.sun_path) - 1, "kelvors-instance-%016llx",
                  static_cast<unsigned long long>(hash));
    return address;
}

// Every byte within the length belongs to an abstract name, trailing zeros included, so bind and
// connect must pass the same length. Here it is 2 for the family, 1 for the zero byte and 33 for
// the text, 36 in all.
socklen_t AddressLength(const sockaddr_un& address)
{
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                  std::strlen(address.sun_path + 1));
}

int Listen(const sockaddr_un& address)
{
    // Non-blocking because Poll accepts until nothing is left; a blocking socket would stop the
    // message pump there.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 &&
        bind(fd, reinterpret_cast<const sockaddr*>(&address), AddressLength(address)) == 0 &&
        listen(fd, 4) == 0) {
        return fd;
    }
    std::fprintf(stderr, "single instance: cannot listen for other starts: %s\n",
                 std::strerror(errno));
    if (fd >= 0) {
        close(fd);
    }
    return -1;
}

bool Knock(const sockaddr_un& address)
{
    for (int attempt = 0; attempt < kKnockAttempts; ++attempt) {
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // connect succeeds as soon as the connection is queued, so the running copy need not have
        // reached Poll yet.
        bool answered = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address),
                                           AddressLength(address)) == 0;
        if (fd >= 0) {
            close(fd);
        }
        if (answered) {
            return true;
        }
        std::this_thread::sleep_for(kKnockPause);
    }
    return false;
}

} // namespace

std::unique_ptr<SingleInstance> SingleInstance::Acquire(std::u16string_view identifier,
                                                        const std::string& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path lockPath = fs::path(folder) / FileNameFor(identifier);
    const int lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The kernel drops the lock when the last descriptor of this open file is closed, so a crash
    // leaves no stale lock behind.
    if (lockFd >= 0 && flock(lockFd, LOCK_EX | LOCK_NB) == 0) {
        return std::unique_ptr<SingleInstance>(
            new SingleInstance(std::u16string(identifier), lockFd, Listen(SocketAddress(lockFd))));
    }
    // Saved at once, as the calls below may overwrite errno.
    const int error = errno;
    if (lockFd >= 0 && error == EWOULDBLOCK) {
        const bool answered = Knock(SocketAddress(lockFd));
        close(lockFd);
        if (!answered) {
            std::fprintf(stderr, "single instance: the running copy did not answer\n");
        }
        return nullptr;
    }
    if (lockFd >= 0) {
        close(lockFd);
    }
    // Running twice is better than not running at all.
    std::fprintf(stderr, "single instance: cannot lock %s: %s\n", lockPath.c_str(),
                 std::strerror(error));
    // With -1 for both descriptors Poll returns at once and the destructor has nothing to close.
    return std::unique_ptr<SingleInstance>(new SingleInstance(std::u16string(identifier), -1, -1));
}

SingleInstance::SingleInstance(std::u16string identifier, int lockFd, int listenFd)
    : m_identifier(std::move(identifier)), m_lockFd(lockFd), m_listenFd(listenFd)
{
    MessageQueue::Instance().AddSource(this);
}

SingleInstance::~SingleInstance()
{
    MessageQueue::Instance().RemoveSource(this);
    // The socket is closed before the lock is given up, so the next copy to get the lock finds the
    // address free.
    if (m_listenFd >= 0) {
        close(m_listenFd);
    }
    if (m_lockFd >= 0) {
        close(m_lockFd);
    }
}

void SingleInstance::Poll()
{
    if (m_listenFd < 0) {
        return;
    }
    // Several waiting knocks lead to one message.
    bool knocked = false;
    for (int fd; (fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        close(fd);
        knocked = true;
    }
    if (knocked) {
        PostMessage(FindWindow(m_identifier), WM_RAISE_REQUEST, 0, 0);
    }
}

} // namespace platform
