/*
 * Checks that files are opened only when the path leads to a regular file, directly or through a
 * link. One test runs the stdio modes over real files and inspects the descriptors behind the
 * streams; the other offers a folder, a pipe, a link to it, a socket and a device, and times the
 * refusals.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/system/RegularFile.h"
#include "support/NamedPipe.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using RegularFiles = testsupport::TempDirTest;

// A listening-free socket bound at the path; closed at the end of the test.
class BoundSocket {
public:
    explicit BoundSocket(const fs::path& path) : m_fd(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The copy adds no terminator, so one byte is held back and the zeroed address supplies
        // it; a longer path would be cut.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~BoundSocket() { close(m_fd); }
    // A copy would close the same descriptor a second time.
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

private:
    int m_fd;
};

TEST_F(RegularFiles, OpenInEveryModeAsTheRuntimeWouldWithStreamsThatWait)
{
    const fs::path file = temp.Write("a.txt", "abc");
    fs::create_symlink(file, temp / "link.txt");
    EXPECT_TRUE(platform::IsRegularFile(file.string()));
    EXPECT_TRUE(platform::IsRegularFile((temp / "link.txt").string()));
    EXPECT_FALSE(platform::IsRegularFile((temp / "none.txt").string()));

    // "wb" comes last because it empties the file; the size check after the loop relies on that
    // order.
    for (const char* mode : {"rb", "r+b", "ab", "wb"}) {
        std::FILE* stream = platform::OpenRegularFile((temp / "link.txt").string(), mode);
        ASSERT_NE(stream, nullptr) << mode;
        // Whatever the open did to avoid waiting, the stream handed out must be in blocking mode,
        // or reads and writes could fail instead of waiting.
        EXPECT_EQ(fcntl(fileno(stream), F_GETFL) & O_NONBLOCK, 0) << mode;
        // Close-on-exec keeps the descriptor from leaking into programs this process starts.
        EXPECT_EQ(fcntl(fileno(stream), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC) << mode;
        std::fclose(stream);
    }
    EXPECT_EQ(fs::file_size(file), 0u) << "\"wb\" empties the file";

    std::FILE* made = platform::OpenRegularFile((temp / "new.txt").string(), "wb");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::fputs("made", made), 1);
    std::fclose(made);
    EXPECT_EQ(testsupport::TempDir::Read(temp / "new.txt"), "made");
    EXPECT_EQ(platform::OpenRegularFile((temp / "none.txt").string(), "rb"), nullptr);
    // The file exists, so the unknown mode alone causes the refusal.
    EXPECT_EQ(platform::OpenRegularFile(file.string(), "q"), nullptr);
}

// Opening a named pipe waits for its other end, a device may wait as long,
// and a folder or a socket is no file: each is refused at once, for reading
// and for writing, a pipe behind a link too.
TEST_F(RegularFiles, AnythingElseIsRefusedWithoutWaiting)
{
    fs::create_directory(temp / "folder");
    // Nobody is at the other end, so an ordinary open for reading alone or writing alone would
    // block.
    const testsupport::NamedPipe pipe(temp / "pipe");
    fs::create_symlink(temp / "pipe", temp / "link");
    const BoundSocket socket(temp / "socket");
    for (const fs::path& path :
         {temp / "folder", temp / "pipe", temp / "link", temp / "socket", fs::path("/dev/null")}) {
        EXPECT_FALSE(platform::IsRegularFile(path.string())) << path;
        for (const char* mode : {"rb", "wb", "r+b"}) {
            std::FILE* stream = nullptr;
            const auto took = testsupport::TimeOf(
                [&] { stream = platform::OpenRegularFile(path.string(), mode); });
            EXPECT_EQ(stream, nullptr) << path << ' ' << mode;
            EXPECT_LT(took, 1000ms) << path << ' ' << mode;
            // Reached when the expectation above has failed; closing keeps one failure from
            // holding a descriptor through the other cases.
            if (stream != nullptr) {
                std::fclose(stream);
            }
        }
    }
    // The refused "wb" must not have replaced the pipe with a regular file.
    EXPECT_TRUE(fs::is_fifo(temp / "pipe"));
}

} // namespace
