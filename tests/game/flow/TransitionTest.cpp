// The controller's fade between screens, driven step by step as the game
// frame drives it, and drawn on the offscreen device.
#include "ScreenTest.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"

namespace flowtest {
namespace {

constexpr FloatRect kWholeScreen{0.0f, 0.0f, 1024.0f, 768.0f};

class TransitionTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Levels 1 and 2 have rows in the level table.
        gGame->levelsInfo.Add(Game::LevelInfo());
        gGame->levelsInfo.Add(Game::LevelInfo());
    }

    static Game::Level* CurrentLevel() { return Game::ObjectAs<Game::Level>(gGame->currentScreen); }
};

TEST_F(TransitionTest, TheSwitchComesOnStep15AndTheFadeEndsOnStep30)
{
    AddBlock("old", kWholeScreen);
    events.clear();
    gGame->RequestScreen(101);
    Steps(14);
    EXPECT_EQ(CurrentLevel(), nullptr);
    EXPECT_TRUE(events.empty()) << "the old screen gets no update during the transition";

    Steps(1);
    ASSERT_NE(CurrentLevel(), nullptr) << "the switch comes on step 15";
    EXPECT_EQ(gGame->pendingScreen, Game::Game::kNoScreen);
    EXPECT_EQ(gGame->previousScreen, gGame->currentScreen);
    EXPECT_FLOAT_EQ(CurrentLevel()->time, 0.017f) << "the new screen is updated in the switch step";

    Steps(14);
    EXPECT_GT(gGame->fade, 0.98f);
    EXPECT_FLOAT_EQ(CurrentLevel()->time, 0.017f) << "no update while the overlay clears";
    Steps(1);
    EXPECT_EQ(gGame->fade, -1.0f) << "the fade ends on step 30";
    Steps(1);
    EXPECT_FLOAT_EQ(CurrentLevel()->time, 0.034f);
}

TEST_F(TransitionTest, TheOverlayDarkensToTheSwitchThenClears)
{
    struct Case {
        int step;
        int grey; // the white screen under the overlay
    };
    // fade = 0.034 x step; alpha = fade / 0.45 x 255 before 0.45, full up to
    // the switch, then (2 - 2 fade) x 255.
    const Case cases[] = {{0, 255},  {5, 159},  {13, 5},   {14, 0},  {15, 6},
                          {22, 127}, {29, 248}, {30, 255}, {31, 255}};
    AddBlock("old", kWholeScreen);
    gGame->RequestScreen(101);
    int step = 0;
    for (const Case& c : cases) {
        Steps(c.step - step);
        step = c.step;
        if (step == 15) {
            AddBlock("new", kWholeScreen);
        }
        const platform::PixelImage frame = DrawGame();
        EXPECT_TRUE(grtest::Near(At(frame, 512, 384), {c.grey, c.grey, c.grey}))
            << "after step " << c.step;
    }
}

TEST_F(TransitionTest, ASecondRequestRestartsTheFadeAndTheLastCodeWins)
{
    AddBlock("old", kWholeScreen);
    gGame->RequestScreen(101);
    Steps(10);
    gGame->RequestScreen(102);
    EXPECT_EQ(gGame->fade, 0.0f);
    EXPECT_TRUE(grtest::Near(At(DrawGame(), 512, 384), {255, 255, 255}))
        << "the overlay jumps back to transparent";
    Steps(14);
    EXPECT_EQ(CurrentLevel(), nullptr);
    Steps(1);
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(CurrentLevel()->levelNumber, 2);

    // A request while the overlay clears darkens again from transparent.
    Steps(5);
    gGame->RequestScreen(101);
    Steps(15);
    EXPECT_EQ(CurrentLevel()->levelNumber, 1);
}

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
