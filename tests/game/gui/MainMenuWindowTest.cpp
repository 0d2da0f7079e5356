// The main menu's window of widgets as a player meets it: clicks and typing
// reach its widgets through the screen, Esc asks the quit question, Esc
// closes it and Enter quits.
#include "GuiTest.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gui/MessageBox.h"
#include "screens/GuiDemoDialog.h"
#include "screens/MainMenu.h"

#include <gtest/gtest.h>

namespace {

using Game::GuiDemoDialog;
using Game::MessageBox;

class MainMenuWindowTest : public guitest::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        gGame->currentScreen = New<Game::MainMenu>();
        Steps(1);
        // The window is kept as a plain pointer taken from the menu's handle after one step, so it
        // is good only while that object lives.
        window = Game::ObjectAs<GuiDemoDialog>(Menu().demo);
    }

    static Game::MainMenu& Menu() { return *Game::ObjectAs<Game::MainMenu>(gGame->currentScreen); }
    static void Click(float x, float y)
    {
        Menu().OnMouseMove({x, y});
        Menu().OnTouchDown({x, y}, 0);
        Menu().OnTouchUp({x, y}, 0);
    }
    MessageBox* Question() const
    {
        // The stack must not be empty here, since the index is its count less one. The result is
        // null when the topmost entry is not a message box, which the caller asserts first.
        const Array<Handle>& stack = Menu().modalStack;
        return Game::ObjectAs<MessageBox>(stack.At(stack.Count() - 1));
    }

    GuiDemoDialog* window = nullptr;
};

TEST_F(MainMenuWindowTest, ClicksAndTypingReachTheWidgets)
{
    ASSERT_TRUE(window->shown);
    const bool music = window->music->isChecked;
    // A widget's place is relative to its window, so both offsets are added before the few points
    // that lead inside it.
    Click(window->x + window->music->x + 5, window->y + window->music->y + 5);
    EXPECT_NE(window->music->isChecked, music);

    Click(window->x + window->name->x + 10, window->y + window->name->y + 10);
    EXPECT_EQ(gGame->focus.Index(), window->name.Index());
    for (char16_t c : std::u16string(u"ab a")) {
        // The characters go to whatever holds the focus, not straight to the name box, so a click
        // that failed to move the focus would show in the text.
        Game::ObjectOf(gGame->focus)->OnChar(c, 0);
    }
    EXPECT_EQ(window->name->GetText(), WString(u"ab a"));

    const float previous = window->volume->value;
    Click(window->x + window->volume->x + window->volume->w - 2, window->y + window->volume->y + 5);
    EXPECT_EQ(window->volume->value, 1.0f);
    // Had the volume been full already, the check above would pass without the click doing
    // anything.
    EXPECT_NE(previous, 1.0f);
}

TEST_F(MainMenuWindowTest, EscAsksTheQuitQuestionThatEscClosesAndEnterAnswers)
{
    gGame->OnKeyDown(27, 0);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->layer, 800);
    gGame->OnKeyDown(27, 0);
    EXPECT_EQ(Menu().modalStack.Count(), 1) << "only the window stays";
    EXPECT_EQ(gGame->pendingScreen, Game::Game::kNoScreen);

    // Esc now asks anew, and Enter goes to that question. The quit screen is only pending, as no
    // step has run to switch to it.
    gGame->OnKeyDown(27, 0);
    gGame->OnKeyDown(13, 0);
    EXPECT_EQ(gGame->pendingScreen, Game::ScreenCode::Quit);
}

} // namespace
