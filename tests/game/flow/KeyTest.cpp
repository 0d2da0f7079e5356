// The controller's key handling: the focus object. Escape in a level is in
// LevelKeyTest.cpp, keys on a briefing in BriefingScreenTest.cpp and on the
// title screen in StartScreenTest.cpp.
#include "ScreenTest.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"

namespace flowtest {
namespace {

using Game::ObjectAs;

constexpr int32_t kEscape = 27;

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
    gGame->fade = -1.0f;
    gGame->currentScreen.Release();
    gGame->OnKeyDown('S', 5);
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 81"}));
}

TEST_F(KeyTest, EscapeOutsideALevelReachesTheFocus)
{
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 27"}));
}

} // namespace
} // namespace flowtest
