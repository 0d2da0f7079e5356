// The controller's fade between screens, driven step by step as the game
// frame drives it, and drawn on the offscreen device.
#include "ScreenTest.h"

#include "flow/Game.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"

namespace flowtest {
namespace {

constexpr FloatRect kWholeScreen{0.0f, 0.0f, 1024.0f, 768.0f};

// The fades into levels are in LevelSwitchTest.cpp.
using TransitionTest = ScreenTest;

TEST_F(TransitionTest, DuringTheFadeKeysAndHoverDoNotReachTheScreen)
{
    const HandleOf<Block> block = AddBlock("under pointer", kWholeScreen);
    block->acceptsTouch = true;
    gGame->focus = block;
    gPointerPosition = {50.0f, 60.0f};
    events.clear();
    gGame->RequestScreen(101);
    gGame->OnKeyDown('A', 0);
    Steps(2);
    EXPECT_TRUE(events.empty());

    gGame->fade = -1.0f;
    gGame->OnKeyDown('A', 0);
    Steps(1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"under pointer key 65", "under pointer update",
                                        "under pointer enter", "under pointer hover 50,60"}));
}

} // namespace
} // namespace flowtest
