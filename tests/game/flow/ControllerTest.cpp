// The controller's own state: its start values, video-mode changes, the end.
#include "../GameFixture.h"
#include "ScreenTest.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "framework/render/Renderer.h"
#include "gamedata/Player.h"

namespace flowtest {
namespace {

using Game::ObjectAs;

// The fixture gives the global controller a bare screen and a windowed player, so a test that
// finds FullScreen true knows that the controller wrote it.
class ControllerTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        gGame->currentScreen = New<Game::GameScreen>();
        player = New<Game::Player>();
        player->FullScreen = false;
        gGame->currentPlayer = player;
    }

    // A second handle to the current player keeps the object readable after DestructGame has
    // dropped the controller's own.
    HandleOf<Game::Player> player;
};

TEST_F(ControllerTest, StartsWithoutScreenChangeAndWithItsSixSplines)
{
    // A fade of -1 means that no screen change is running; a request sets it to 0.
    EXPECT_EQ(gGame->fade, -1.0f);
    EXPECT_EQ(gGame->pendingScreen, -65536);
    EXPECT_EQ(gGame->splines.Count(), 6);
    EXPECT_FALSE(gGame->experience.IsNull());
    EXPECT_EQ(gVideoMode.listener.owner, gGameHandle.Index());
}

TEST_F(ControllerTest, AVideoModeChangeLaysTheScreenOutAgainAndKeepsTheFlagInThePlayer)
{
    for (const char* name : {"a", "b"}) {
        Game::GameScreen::Add(gGame->currentScreen, New<Block>(name));
    }
    events.clear();
    gVideoMode.listener.Invoke(true);
    EXPECT_EQ(events, (std::vector<std::string>{"a bounds", "b bounds"}));
    EXPECT_TRUE(player->FullScreen);

    // Without a current screen there is nothing to lay out, yet the flag must still reach the
    // player.
    gGame->currentScreen.Release();
    gGame->OnVideoModeChanged(false);
    EXPECT_FALSE(player->FullScreen);
}

TEST_F(ControllerTest, TheEndKeepsTheFullScreenFlagInTheCurrentPlayer)
{
    // Set directly, past the listener, so that only the controller's end can carry the flag into
    // the player.
    gVideoMode.fullScreen = true;
    DestructGame();
    ReleaseGameBlock();
    EXPECT_TRUE(player->FullScreen);
    // The one reference left is the fixture's handle.
    EXPECT_EQ(ObjectTable::Instance->entries[player.Index()].Count(), 1) << "the controller let go";
    CreateGame();
}

using ControllerDrawTest = ScreenTest;

TEST_F(ControllerDrawTest, AFrameLeavesNothingInTheBatch)
{
    AddBlock("block", {10, 10, 10, 10});
    gGame->RequestScreen(2000);
    renderer->BeginFrame();
    gGame->Draw(renderer.get());
    // Checked before EndFrame, so Draw itself must have emptied the batch, here with a screen
    // change pending.
    EXPECT_EQ(renderer->Count(), 0);
    renderer->EndFrame(false);
}

} // namespace
} // namespace flowtest
