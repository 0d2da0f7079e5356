#include "framework/data/ReplacingFile.h"

#include "engine/files/DiskPath.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// Links followed at most, as the system itself follows them.
constexpr int kMostLinks = 40;

// A file kept elsewhere through a link (a synced folder) is the one to
// replace: the new file goes beside it, and the link stays.
std::string LinkedFile(std::string path)
{
    std::error_code error;
    for (int links = 0; links < kMostLinks && std::filesystem::is_symlink(path, error); ++links) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        path = (std::filesystem::path(path).parent_path() / target).string();
    }
    return path;
}

// Makes the rename itself last through a power cut; the file is complete
// either way, so a folder that cannot be flushed is no failure.
void FlushFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

ReplacingFile::~ReplacingFile()
{
    Discard();
}

bool ReplacingFile::Open(const std::string& enginePath)
{
    m_path = LinkedFile(DiskResolve(enginePath, true));
    m_temporary = m_path + ".tmp";
    m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    m_temporaryExists = m_fd >= 0;
    return m_temporaryExists || Fail("cannot create the temporary file");
}

bool ReplacingFile::Write(const void* bytes, size_t n)
{
    const auto* next = static_cast<const char*>(bytes);
    while (m_fd >= 0 && n > 0) {
        const ssize_t written = ::write(m_fd, next, n);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Fail("cannot write the temporary file");
        }
        next += written;
        n -= static_cast<size_t>(written);
    }
    return m_fd >= 0;
}

bool ReplacingFile::Commit()
{
    if (m_fd < 0) {
        return false;
    }
    if (::fsync(m_fd) != 0) {
        return Fail("cannot flush the temporary file");
    }
    const int closed = ::close(std::exchange(m_fd, -1));
    if (closed != 0) {
        return Fail("cannot close the temporary file");
    }
    if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        return Fail("cannot rename the temporary file over the old one");
    }
    m_temporaryExists = false;
    FlushFolderOf(m_path);
    return true;
}

bool ReplacingFile::Fail(const char* what)
{
    if (m_failure.empty()) {
        m_failure = std::string(what) + " (" + m_temporary + "): " + std::strerror(errno);
    }
    Discard();
    return false;
}

void ReplacingFile::Discard()
{
    if (m_fd >= 0) {
        ::close(std::exchange(m_fd, -1));
    }
    if (m_temporaryExists) {
        ::unlink(m_temporary.c_str());
        m_temporaryExists = false;
    }
}
