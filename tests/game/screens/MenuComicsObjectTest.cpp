// The main menu's comics pictures: the first appearance, presses, the hover
// light, and a locked picture.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "screens/MenuComicsObject.h"

#include <gtest/gtest.h>

namespace screenstest {
namespace {

class MenuComicsObjectTest : public leveltest::LevelFixture {
protected:
    Game::MenuComicsObject& AddPicture(int32_t index, bool shown)
    {
        if (!Game::ObjectAs<Game::GameScreen>(gGame->currentScreen)) {
            gGame->currentScreen = New<Game::GameScreen>();
        }
        const Handle picture = New<Game::MenuComicsObject>(index, shown);
        Game::GameScreen::Add(gGame->currentScreen, picture);
        return *Game::ObjectAs<Game::MenuComicsObject>(picture);
    }

    // Whether a press on the picture asks for a screen; the request is
    // withdrawn.
    static bool PressRequests(Game::MenuComicsObject& picture, int32_t code)
    {
        picture.OnTouchDown({picture.x + 1.0f, picture.y + 1.0f}, 0);
        const bool asked = gGame->pendingScreen == code;
        gGame->pendingScreen = Game::Game::kNoScreen;
        gGame->fade = -1.0f;
        return asked;
    }

    // Seconds of updates until the picture stops appearing.
    static float AppearingSeconds(Game::MenuComicsObject& picture)
    {
        int steps = 0;
        while (picture.appearing && steps < 1000) {
            picture.Update(0.017f);
            ++steps;
        }
        return static_cast<float>(steps) * 0.017f;
    }
};

TEST_F(MenuComicsObjectTest, ANewlyUnlockedPictureFadesInForFourSecondsHoldsTwoThenTakesPresses)
{
    Game::MenuComicsObject& picture = AddPicture(2, false);
    EXPECT_EQ(picture.screenCode, 4003);
    picture.unlocked = true;
    picture.appearing = true;
    picture.Update(2.0f);
    EXPECT_EQ(picture.imageAlpha, 0.5f);
    EXPECT_FALSE(PressRequests(picture, 4003)) << "not while it appears";
    EXPECT_NEAR(AppearingSeconds(picture), 4.0f, 0.05f) << "two more seconds of fade, two of hold";
    EXPECT_EQ(picture.imageAlpha, 1.0f);
    EXPECT_TRUE(PressRequests(picture, 4003));
}

TEST_F(MenuComicsObjectTest, AShownPictureTakesPressesAtOnceALockedOneNever)
{
    Game::MenuComicsObject& shown = AddPicture(0, true);
    EXPECT_EQ(shown.imageAlpha, 1.0f);
    EXPECT_EQ(shown.x, 30.0f) << "the kind's touch rectangle on the widest screen";
    EXPECT_EQ(shown.y, 100.0f);
    EXPECT_EQ(shown.w, 128.0f);
    EXPECT_TRUE(PressRequests(shown, 4001));
    Game::MenuComicsObject& locked = AddPicture(4, false);
    locked.Update(1.0f);
    EXPECT_EQ(locked.imageAlpha, 0.0f);
    EXPECT_FALSE(PressRequests(locked, 4005));
}

TEST_F(MenuComicsObjectTest, TheLightComesUpAtFourPerSecondUnderThePointer)
{
    Game::MenuComicsObject& picture = AddPicture(1, true);
    picture.OnMouseEnter();
    picture.Update(0.125f);
    EXPECT_EQ(picture.lightLevel, 0.5f);
    picture.Update(0.5f);
    EXPECT_EQ(picture.lightLevel, 1.0f);
    picture.OnMouseLeave();
    picture.Update(0.25f);
    EXPECT_EQ(picture.lightLevel, 0.0f);
}

} // namespace
} // namespace screenstest
