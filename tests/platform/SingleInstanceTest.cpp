#include "WindowFixture.h"
#include "support/TempDir.h"

#include "platform/system/SingleInstance.h"
#include "platform/window/Utf16.h"
#include "platform/window/Window.h"

#include <cstdlib>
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
        setenv("XDG_RUNTIME_DIR", lockDir.Path().c_str(), 1);
        WindowTest::SetUp();
        identifier = u"TestWindowClass";
    }

    bool RaiseRequested() { return !PumpOnly({WM_RAISE_REQUEST}).empty(); }

    testsupport::TempDir lockDir;
    std::u16string identifier;
};

TEST_F(SingleInstanceTest, SecondStartAsksTheFirstToComeForward)
{
    std::unique_ptr<SingleInstance> first = SingleInstance::Acquire(identifier);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(RaiseRequested());
    EXPECT_EQ(SingleInstance::Acquire(identifier), nullptr);
    EXPECT_TRUE(RaiseRequested());
    EXPECT_NE(SingleInstance::Acquire(u"another-program"), nullptr);

    first.reset();
    EXPECT_NE(SingleInstance::Acquire(identifier), nullptr);
}

TEST_F(SingleInstanceTest, SecondProcessAsksTheFirstToComeForward)
{
    std::unique_ptr<SingleInstance> first = SingleInstance::Acquire(identifier);
    ASSERT_NE(first, nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(SingleInstance::Acquire(identifier) == nullptr ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second process ran as the first";
    EXPECT_TRUE(RaiseRequested());
}

TEST_F(SingleInstanceTest, IdentifierCannotLeaveTheLockFolder)
{
    std::unique_ptr<SingleInstance> lock = SingleInstance::Acquire(u"../up/x");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(std::filesystem::exists(lockDir / ".._up_x.lock"));
}

} // namespace
} // namespace windowtest
