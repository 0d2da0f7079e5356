// The controller's key handling: loading screens and focus. Escape in a level
// is in LevelKeyTest.cpp, keys on a briefing in BriefingScreenTest.cpp.
#include "ScreenTest.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "screens/StartScreen.h"

namespace flowtest {
namespace {

using Game::ObjectAs;

constexpr int32_t kEscape = 27;

// A recording block has the focus, so the event log tells which keys the controller passed on and
// which it kept.
class KeyTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        focus = New<Block>("focus");
        gGame->focus = focus;
        events.clear();
    }

    Handle focus;
};

TEST_F(KeyTest, AKeyGoesToTheFocusObjectOnlyOutsideATransition)
{
    gGame->OnKeyDown('Q', 5);
    gGame->RequestScreen(2000);
    gGame->OnKeyDown('R', 5);
    // The transition is ended by hand, so that the missing screen alone keeps 'S' from the focus.
    // Of the three keys only 'Q', code 81, arrives.
    gGame->fade = -1.0f;
    gGame->currentScreen.Release();
    gGame->OnKeyDown('S', 5);
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 81"}));
}

TEST_F(KeyTest, AnyKeyOnAFullLoadingBarRequestsTheNextScreenAndStillReachesTheFocus)
{
    gGame->currentScreen = New<Game::StartScreen>();
    auto* start = ObjectAs<Game::StartScreen>(gGame->currentScreen);
    start->progress = 0.99f;
    gGame->OnKeyDown('A', 0);
    EXPECT_EQ(gGame->fade, -1.0f) << "the bar is not full yet";
    // This step carries the bar from 0.99 to full; until then a key requests nothing.
    start->Update(0.05f);
    gGame->OnKeyDown('A', 0);
    EXPECT_EQ(gGame->pendingScreen, 1000);
    EXPECT_EQ(gGame->fade, 0.0f);
    // The second key reaches the focus although the same call has just started a transition, which
    // would hold back the keys after it.
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 65", "focus key 65"}));
}

TEST_F(KeyTest, EscapeOutsideALevelReachesTheFocus)
{
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 27"}));
}

} // namespace
} // namespace flowtest
