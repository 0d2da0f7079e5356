/*
 * Checks that one copy of a program runs per identifier and lock folder, and that a refused copy
 * asks the running one to come forward. The first copy holds the lock for as long as its object
 * lives; a later attempt gets null and a raise request arrives at the test window, where the
 * fixture pumps for it.
 */
#include "WindowFixture.h"
#include "support/TempDir.h"

#include "platform/system/SingleInstance.h"
#include "platform/window/Utf16.h"
#include "platform/window/Window.h"

#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace windowtest {
namespace {

using namespace platform;

// The running copy owns the test window, whose class is the identifier.
class SingleInstanceTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the knock needs the test window to exist.
        WindowTest::SetUp();
        identifier = u"TestWindowClass";
    }

    bool RaiseRequested() { return !PumpOnly({WM_RAISE_REQUEST}).empty(); }
    std::unique_ptr<SingleInstance> Acquire(std::u16string_view name)
    {
        return SingleInstance::Acquire(name, lockDir.Path().string());
    }

    // A folder of its own for each test keeps locks from other tests or real programs out of the
    // way.
    testsupport::TempDir lockDir;
    std::u16string identifier;
};

TEST_F(SingleInstanceTest, SecondStartAsksTheFirstToComeForward)
{
    std::unique_ptr<SingleInstance> first = Acquire(identifier);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(RaiseRequested());
    EXPECT_EQ(Acquire(identifier), nullptr);
    EXPECT_TRUE(RaiseRequested());
    // Another identifier has its own lock, which the temporary releases at the end of the
    // statement.
    EXPECT_NE(Acquire(u"another-program"), nullptr);

    // Destroying the holder frees the identifier, so the next attempt succeeds.
    first.reset();
    EXPECT_NE(Acquire(identifier), nullptr);
}

TEST_F(SingleInstanceTest, SecondProcessAsksTheFirstToComeForward)
{
    std::unique_ptr<SingleInstance> first = Acquire(identifier);
    ASSERT_NE(first, nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports through its exit code, 0 when it was refused. _exit skips the exit
        // handlers and static destructors inherited from the parent, which could disturb state
        // shared with it.
        _exit(Acquire(identifier) == nullptr ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second process ran as the first";
    EXPECT_TRUE(RaiseRequested());
}

// The folder reached through a link is the same folder, and the knock still
// finds the running copy.
TEST_F(SingleInstanceTest, TheSameFolderByAnotherPathIsTheSameLock)
{
    std::unique_ptr<SingleInstance> first = Acquire(identifier);
    ASSERT_NE(first, nullptr);
    testsupport::TempDir other;
    std::filesystem::create_directory_symlink(lockDir.Path(), other / "linked");
    EXPECT_EQ(SingleInstance::Acquire(identifier, (other / "linked").string()), nullptr);
    EXPECT_TRUE(RaiseRequested());
}

TEST_F(SingleInstanceTest, IdentifierCannotLeaveTheLockFolder)
{
    std::unique_ptr<SingleInstance> lock = Acquire(u"../up/x");
    ASSERT_NE(lock, nullptr);
    // Slashes become underscores and dots stay, so "../up/x" turns into the plain file name
    // ".._up_x.lock" inside the folder.
    EXPECT_TRUE(std::filesystem::exists(lockDir / ".._up_x.lock"));
}

} // namespace
} // namespace windowtest
