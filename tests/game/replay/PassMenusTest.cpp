// The way the level player reaches a level through the menus must leave
// behind what a player's way leaves: the memory benchmark measures it.
#include "../support/LevelFixture.h"

#include "engine/graphics/Textures.h"
#include "flow/Game.h"
#include "screens/BriefingScreen.h"
#include "tools/levelplay/LevelTrace.h"

namespace {

class PassMenusTest : public leveltest::LevelFixture {};

TEST_F(PassMenusTest, PlayLetsGoOfTheMainMenuAndItsBackground)
{
    levelplay::PassMenus(1);
    EXPECT_NE(Game::ObjectAs<Game::BriefingScreen>(gGame->currentScreen), nullptr);
    EXPECT_TRUE(gGame->mainMenu.IsNull());
    EXPECT_EQ(grFindTexture("data\\images\\mainmenu\\mainmenu_00.png"), nullptr);
}

} // namespace
