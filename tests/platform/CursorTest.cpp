/*
 * Loads cursor and icon files from a temporary folder and checks handles, error output, animation
 * and visibility. The file contents come from the CursorFiles writers. The current cursor, the
 * show counter and the clock outlive a single test, so TearDown and the tests themselves have to
 * put them back.
 */
#include "CursorFiles.h"
#include "support/TempDir.h"

#include "platform/system/Clock.h"
#include "platform/window/Cursor.h"
#include "platform/window/Icon.h"
#include "platform/window/MessageLoop.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace cursorfiles;
using namespace platform;

Bytes CursorFrame(uint32_t color)
{
    return IconFile(2, {{2, 0, 0,
                         Dib(
                             2, 2, 24, {}, [color](int, int) { return color; },
                             [](int, int) { return false; })}});
}

std::string WriteFile(const testsupport::TempDir& dir, const char* name, const Bytes& bytes)
{
    // Building the string from iterators keeps zero bytes, where a C string would end.
    return dir.Write(name, std::string(bytes.begin(), bytes.end())).string();
}

void PumpMessages()
{
    Msg msg;
    while (PeekMessage(msg, true)) {
        DispatchMessage(msg);
    }
}

class CursorTest : public testsupport::TempDirTest {
protected:
    // Clears the current cursor and the manual clock even when a test stopped early at a failed
    // ASSERT.
    void TearDown() override
    {
        SetCursor(CursorHandle::None);
        UseSystemClock();
    }
};

TEST_F(CursorTest, FilesBecomeCursorsAndBadOnesNone)
{
    CursorHandle loaded = LoadCursorFromFile(WriteFile(temp, "hand.cur", CursorFrame(0xFF0000)));
    ASSERT_NE(loaded, CursorHandle::None);
    CursorHandle arrow = LoadStandardCursor();
    ASSERT_NE(arrow, CursorHandle::None);
    EXPECT_EQ(LoadStandardCursor(), arrow);

    // SetCursor returns the cursor it replaces. Destroying the current one leaves None, and
    // destroying it a second time fails.
    EXPECT_EQ(SetCursor(arrow), CursorHandle::None);
    EXPECT_EQ(SetCursor(loaded), arrow);
    EXPECT_EQ(GetCursor(), loaded);
    EXPECT_TRUE(DestroyCursor(loaded));
    EXPECT_EQ(GetCursor(), CursorHandle::None);
    EXPECT_FALSE(DestroyCursor(loaded));
    EXPECT_FALSE(DestroyCursor(arrow)); // shared

    // Both loads must run while stderr is captured, as the messages have to name the failing
    // files.
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadCursorFromFile((temp / "missing.cur").string()), CursorHandle::None);
    EXPECT_EQ(LoadCursorFromFile(WriteFile(temp, "bad.ani", Bytes{'R', 'I', 'F', 'F'})),
              CursorHandle::None);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("missing.cur"), std::string::npos);
    EXPECT_NE(err.find("bad.ani"), std::string::npos);
}

TEST_F(CursorTest, AnimatedCursorStepsWithTheClock)
{
    Bytes ani = Riff("ACON", {Chunk("anih", AniHeader(2, 2, 6, 1)), Chunk("rate", Words({6, 12})),
                              List("fram", {Chunk("icon", CursorFrame(0)), Chunk("icon", CursorFrame(1))})});
    CursorHandle cursor = LoadCursorFromFile(WriteFile(temp, "busy.ani", ani));
    ASSERT_NE(cursor, CursorHandle::None);
    // Rates 6 and 12 are 100 and 200 ms. At 99 ms frame 0 still shows, at 100 frame 1, and at 300
    // the cycle is back at frame 0.
    UseManualClock(5000);
    SetCursor(cursor);
    EXPECT_EQ(CurrentCursorFrame(), 0u);
    AdvanceManualClock(99);
    PumpMessages();
    EXPECT_EQ(CurrentCursorFrame(), 0u);
    AdvanceManualClock(1);
    PumpMessages();
    EXPECT_EQ(CurrentCursorFrame(), 1u);
    AdvanceManualClock(200); // one full cycle later: the first frame again
    PumpMessages();
    EXPECT_EQ(CurrentCursorFrame(), 0u);
    DestroyCursor(cursor);
}

TEST_F(CursorTest, ShowCounterHidesBelowZero)
{
    // Each call returns the new counter, and the pointer shows at 0 or above. Two hides need two
    // shows, which also leaves the counter at 0 for later tests.
    EXPECT_EQ(ShowCursor(false), -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(ShowCursor(false), -2);
    EXPECT_EQ(ShowCursor(true), -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(ShowCursor(true), 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(CursorTest, IconFilesLoadTheNearestPicture)
{
    Bytes icon = IconFile(
        1, {{16, 0, 0,
             Dib(
                 16, 16, 24, {}, [](int, int) { return 0u; }, [](int, int) { return false; })}});
    // The file holds just a 16 pixel picture, so asking for 32 must fall back to it.
    IconHandle loaded = LoadIconFromFile(WriteFile(temp, "app.ico", icon), 32);
    EXPECT_NE(loaded, IconHandle::None);
    DestroyIcon(loaded);
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadIconFromFile(WriteFile(temp, "bad.ico", Bytes(3, 0)), 32), IconHandle::None);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("bad.ico"), std::string::npos);
}

} // namespace
