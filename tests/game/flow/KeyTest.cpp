// The controller's key handling: loading screens, Escape in a level, focus.
#include "ScreenTest.h"

#include "../gui/GuiTest.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gui/Button.h"
#include "gui/GUI.h"
#include "gui/MessageBox.h"
#include "hud/LevelCompletedManager.h"
#include "screens/BriefingScreen.h"
#include "screens/PauseMenu.h"
#include "screens/StartScreen.h"

namespace flowtest {
namespace {

using Game::ObjectAs;

constexpr int32_t kEscape = 27;

// A confirmation box of the pause menu, which keeps the keyboard focus.
class QuestionBox : public Game::MessageBox {
public:
    QuestionBox() : MessageBox(WString(u"Really?")) {}
    void OnKeyDown(int32_t key, int32_t) override
    {
        events.push_back("box key " + std::to_string(key));
    }
};

// With the widgets' resources, for the message box.
class KeyTest : public guitest::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        focus = New<Block>("focus");
        gGame->focus = focus;
        events.clear();
    }

    // A loaded level as the current screen and level.
    Game::Level& EnterLevel()
    {
        gGame->currentScreen = New<Game::Level>(4);
        gGame->currentLevel = gGame->currentScreen;
        auto* level = ObjectAs<Game::Level>(gGame->currentLevel);
        level->Load();
        return *level;
    }

    static Game::GUI& Hud(const Game::Level& level) { return *ObjectAs<Game::GUI>(level.hud); }
    static Game::PauseMenu* Menu(const Game::Level& level)
    {
        return ObjectAs<Game::PauseMenu>(Hud(level).pauseMenu);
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

TEST_F(KeyTest, AnyKeyOnAFullLoadingBarRequestsTheNextScreenAndStillReachesTheFocus)
{
    gGame->currentScreen = New<Game::StartScreen>();
    auto* start = ObjectAs<Game::StartScreen>(gGame->currentScreen);
    start->progress = 0.99f;
    gGame->OnKeyDown('A', 0);
    EXPECT_EQ(gGame->fade, -1.0f) << "the bar is not full yet";
    start->Update(0.05f);
    gGame->OnKeyDown('A', 0);
    EXPECT_EQ(gGame->pendingScreen, 1000);
    EXPECT_EQ(gGame->fade, 0.0f);

    gGame->fade = -1.0f;
    gGame->currentScreen = New<Game::BriefingScreen>(7);
    ObjectAs<Game::BriefingScreen>(gGame->currentScreen)->loadingProgress = 1.0f;
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_EQ(gGame->pendingScreen, 107);
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 65", "focus key 65", "focus key 27"}));
}

TEST_F(KeyTest, EscapeEndsDemolitionModeAndGoesNoFurther)
{
    Game::Level& level = EnterLevel();
    Game::GUI& hud = Hud(level);
    hud.demolitionButton = New<Game::Button>();
    auto* button = ObjectAs<Game::Button>(hud.demolitionButton);
    button->pressed = 1;
    button->down = true;
    hud.demolitionMode = true;

    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(hud.demolitionMode);
    EXPECT_EQ(button->pressed, 0);
    EXPECT_FALSE(button->down);
    EXPECT_EQ(Menu(level), nullptr) << "the pause menu is not touched";
    EXPECT_TRUE(events.empty());
}

TEST_F(KeyTest, EscapeOpensAndClosesThePauseMenu)
{
    Game::Level& level = EnterLevel();
    gGame->OnKeyDown(kEscape, 0);
    ASSERT_NE(Menu(level), nullptr);
    EXPECT_TRUE(Menu(level)->shown);
    EXPECT_TRUE(level.paused);
    EXPECT_GE(level.objects.IndexOf(Hud(level).pauseMenu), 0) << "made on first use, on the screen";

    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(Menu(level)->shown);
    EXPECT_FALSE(level.paused);
    gGame->OnKeyDown('A', 0);
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 65"}));
}

TEST_F(KeyTest, EscapeGoesToTheDialogThatThePauseMenuOpened)
{
    Game::Level& level = EnterLevel();
    gGame->OnKeyDown(kEscape, 0);
    gGame->focus = New<QuestionBox>();
    gGame->OnKeyDown(kEscape, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"box key 27"}));
    EXPECT_TRUE(Menu(level)->shown);
}

TEST_F(KeyTest, AfterTheLevelEndStartedEscapeIsAnOrdinaryKey)
{
    Game::Level& level = EnterLevel();
    level.completedManager = New<Game::LevelCompletedManager>();
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_NE(Menu(level), nullptr) << "made but not started: the menu still opens";

    gGame->OnKeyDown(kEscape, 0);
    ObjectAs<Game::LevelCompletedManager>(level.completedManager)->started = true;
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(Menu(level)->shown);
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 27"}));
}

TEST_F(KeyTest, EscapeOutsideALevelReachesTheFocus)
{
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 27"}));
}

} // namespace
} // namespace flowtest
