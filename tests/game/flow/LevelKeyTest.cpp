// The controller's Escape in a level: demolition mode first, then a dialog of
// the pause menu, then the open shop, then the pause menu itself, until the
// level's end starts.
#include "../support/LevelFixture.h"
#include "ScreenTest.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gui/Button.h"
#include "gui/GUI.h"
#include "gui/MessageBox.h"
#include "hud/LevelCompletedManager.h"
#include "hud/ShopDialog.h"
#include "screens/PauseMenu.h"

namespace flowtest {
namespace {

using Game::ObjectAs;

constexpr int32_t kEscape = 27;

// A confirmation box of the pause menu, which keeps the keyboard focus.
class QuestionBox : public Game::MessageBox {
public:
    QuestionBox() : MessageBox(WString(u"Really?")) {}
    // Records the key and does nothing else, so the box stays open and keeps the focus.
    void OnKeyDown(int32_t key, int32_t) override
    {
        events.push_back("box key " + std::to_string(key));
    }
};

// Loads level 1 and gives the focus to a recording block. An empty log after Escape then means
// that the controller used the key itself.
class LevelKeyTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        LoadLevel(1);
        gGame->focus = New<Block>("focus");
        events.clear();
    }

    static Game::GUI& Hud() { return *ObjectAs<Game::GUI>(Level().hud); }
    // Null until the menu is first needed, which the tests use as proof that Escape did not get as
    // far as the menu.
    static Game::PauseMenu* Menu() { return ObjectAs<Game::PauseMenu>(Hud().pauseMenu); }
};

TEST_F(LevelKeyTest, EscapeEndsDemolitionModeAndGoesNoFurther)
{
    Game::GUI& hud = Hud();
    hud.demolitionButton = New<Game::Button>();
    auto* button = ObjectAs<Game::Button>(hud.demolitionButton);
    // The button is left as if held in, because ending the mode by key must also release it.
    button->pressed = 1;
    button->down = true;
    hud.demolitionMode = true;

    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(hud.demolitionMode);
    EXPECT_EQ(button->pressed, 0);
    EXPECT_FALSE(button->down);
    EXPECT_EQ(Menu(), nullptr) << "the pause menu is not touched";
    EXPECT_TRUE(events.empty());
}

TEST_F(LevelKeyTest, EscapeOpensAndClosesThePauseMenu)
{
    Game::Level& level = Level();
    gGame->OnKeyDown(kEscape, 0);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->shown);
    EXPECT_TRUE(level.paused);
    EXPECT_GE(level.objects.IndexOf(Hud().pauseMenu), 0) << "made on first use, on the screen";
    EXPECT_EQ(gGame->focus, Hud().pauseMenu) << "the modal menu holds the keys";

    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(Menu()->shown);
    EXPECT_FALSE(level.paused);
    EXPECT_NE(gGame->focus, Hud().pauseMenu);
    // A fresh recording block takes the focus, to show that with the menu closed the keys are no
    // longer held back.
    gGame->focus = New<Block>("focus");
    gGame->OnKeyDown('A', 0);
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 65"}));
}

TEST_F(LevelKeyTest, EscapeClosesTheOpenShopBeforeThePauseMenuOpens)
{
    Game::ShopDialog& shop = *Hud().shopDialog;
    shop.Show();
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(shop.shown);
    EXPECT_EQ(Menu(), nullptr) << "the pause menu is not touched";
    EXPECT_FALSE(Level().paused);
    EXPECT_TRUE(events.empty()) << "nor the focus";

    gGame->OnKeyDown(kEscape, 0);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->shown) << "with the shop closed the menu opens";
    // Opened while the menu is shown, so that both are open at once. Escape then takes the menu
    // first and leaves the shop for the next press.
    shop.Show();
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(Menu()->shown) << "a menu over the open shop closes first";
    EXPECT_TRUE(shop.shown);
}

TEST_F(LevelKeyTest, EscapeGoesToTheDialogThatThePauseMenuOpened)
{
    gGame->OnKeyDown(kEscape, 0);
    // The box takes the focus from the menu while the menu stays shown. That is how the controller
    // can tell that a dialog is in front.
    gGame->focus = New<QuestionBox>();
    gGame->OnKeyDown(kEscape, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"box key 27"}));
    // Had the controller handled the key itself, it would have closed the menu.
    EXPECT_TRUE(Menu()->shown);
}

TEST_F(LevelKeyTest, AfterTheLevelEndStartedEscapeIsAnOrdinaryKey)
{
    Game::Level& level = Level();
    // The manager alone changes nothing; its started flag is what takes Escape away from the menu.
    level.completedManager = New<Game::LevelCompletedManager>(false);
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_NE(Menu(), nullptr) << "made but not started: the menu still opens";

    // Closes the menu again, so that the last press would visibly reopen it if Escape still
    // worked.
    gGame->OnKeyDown(kEscape, 0);
    ObjectAs<Game::LevelCompletedManager>(level.completedManager)->started = true;
    gGame->focus = New<Block>("focus");
    gGame->OnKeyDown(kEscape, 0);
    EXPECT_FALSE(Menu()->shown);
    // The key has gone to the focus object like a letter would.
    EXPECT_EQ(events, (std::vector<std::string>{"focus key 27"}));
}

} // namespace
} // namespace flowtest
