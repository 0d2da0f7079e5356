#include "NamedPipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace testsupport {

NamedPipe::NamedPipe(const std::filesystem::path& path, std::chrono::milliseconds release)
    : m_path(path)
{
    std::filesystem::create_directories(path.parent_path());
    EXPECT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
    m_previousPipeAction = std::signal(SIGPIPE, SIG_IGN);
    m_releaser = std::thread([this, release] { ReleaseWaiters(release); });
}

NamedPipe::~NamedPipe()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_done.notify_all();
    m_releaser.join();
    std::signal(SIGPIPE, m_previousPipeAction);
}

// Both ends at once, again after each wait: whoever waits to read or to
// write goes on, and once they close again a reader meets the end of the data.
void NamedPipe::ReleaseWaiters(std::chrono::milliseconds after)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_done.wait_for(lock, after, [this] { return m_ending; })) {
        const int fd = open(m_path.c_str(), O_RDWR | O_NONBLOCK);
        m_done.wait_for(lock, std::chrono::milliseconds(200), [this] { return m_ending; });
        if (fd != -1) {
            close(fd);
        }
    }
}

} // namespace testsupport
