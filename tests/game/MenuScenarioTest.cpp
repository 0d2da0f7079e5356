// The whole program on the demo content, in-process, as a newcomer plays it:
// the name typed once, then the mouse alone from the title screen through the
// menu, the map, the first comic, the briefing and the level, and back to the
// menu and out through the closing screen.
#include "support/WholeProgramTest.h"

#include "engine/app/App.h"
#include "engine/app/AppState.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/FixedSteps.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "gamedata/Player.h"
#include "gamedata/PlayersFile.h"
#include "gui/GUI.h"
#include "gui/MessageBox.h"
#include "gui/WidgetStyle.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "screens/BriefingScreen.h"
#include "screens/Commix.h"
#include "screens/MainMenu.h"
#include "screens/Map.h"
#include "screens/NewPlayerDialog.h"
#include "screens/PauseMenu.h"
#include "screens/QuitScreen.h"
#include "screens/StartScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Game::ObjectAs;

// The current screen as a T, or null if it is of another type or a transition is running. Moves
// use the null to wait, since input is dropped during a transition.
template <class T> T* Current()
{
    return gGame->fade < 0.0f ? ObjectAs<T>(gGame->currentScreen) : nullptr;
}

void PostClick(float x, float y)
{
    // Drops the fractions and packs y above x, so (512, 400) becomes 400 << 16 | 512. There is no
    // mask for x, so the coordinates must not be negative.
    const auto at = static_cast<int32_t>(static_cast<int>(y) << 16 | static_cast<int>(x));
    // Moves the pointer to the spot before pressing, as a real mouse would. The messages are only
    // queued here and take effect in a later frame.
    platform::PostMessage(gAppState.window, platform::WM_MOUSEMOVE, 0, at);
    platform::PostMessage(gAppState.window, platform::WM_LBUTTONDOWN, 1, at);
    platform::PostMessage(gAppState.window, platform::WM_LBUTTONUP, 0, at);
}

void ClickCentre(const Game::GameObject& object, float parentX = 0.0f, float parentY = 0.0f)
{
    // A child's position is relative to its parent, so buttons inside a dialog need the dialog's x
    // and y added.
    PostClick(parentX + object.x + object.w / 2, parentY + object.y + object.h / 2);
}

// The yes of the question that has the focus.
bool AnswerYes()
{
    const auto* question = ObjectAs<Game::MessageBox>(gGame->focus);
    // A question still fading in is left alone; the move is tried again at a later drawn frame.
    if (question == nullptr || question->fade < 1.0f) {
        return false;
    }
    ClickCentre(*question->yesButton, question->x, question->y);
    return true;
}

Game::Button* CommixButton(const char* key)
{
    for (const Handle& object : ObjectAs<Game::GameScreen>(gGame->currentScreen)->objects) {
        auto* button = ObjectAs<Game::Button>(object);
        // Buttons are told apart by their caption in the current language, so the key has to be
        // the one the screen took its caption from.
        if (button != nullptr && button->caption == Game::LocalText(key)) {
            return button;
        }
    }
    return nullptr;
}

// One step of the player: it acts once its screen is there and settled,
// and says so by returning true.
struct Move {
    // Names the move in the failure message when the scenario gets stuck at it.
    const char* what;
    std::function<bool()> act;
};

std::vector<Move> g_moves;
size_t g_next = 0;
int g_scenarioFrame = 0;
constexpr int kSettleFrames = 6;
// Frames since the last move that succeeded. A move that returns false does not reset it, so the
// same move is tried again at each drawn frame.
int g_settled = 0;

// Frames 1, 7, 13 and so on are drawn, and only there can a move act. Frame 1 has a settled count
// of 1, so the first move is tried at frame 7. After a success the count restarts at 0 and reaches
// 6 at the next drawn frame, which is the earliest for the following move.
int ScenarioFrame()
{
    ++g_scenarioFrame;
    if (g_scenarioFrame > 1) {
        platform::AdvanceManualClock(17);
    }
    // Drawing is most of the scenario's time: the first frame starts the
    // graphics, and the player looks only at every few frames. Each screen
    // shows for a few frames, and is drawn, before the player acts on it.
    const bool drawn = g_scenarioFrame % kSettleFrames == 1;
    if (!drawn) {
        // Game time still advances by its step here, so skipping the drawing does not slow down
        // fades or timers.
        UpdateFixedSteps();
        ++g_settled;
        return gQuitRequested ? 1 : 0;
    }
    const int result = GameFrame();
    // The order of the conditions matters: the bound guards the index, and act, which posts input,
    // runs only once the count is reached.
    if (g_next < g_moves.size() && ++g_settled >= kSettleFrames && g_moves[g_next].act()) {
        ++g_next;
        g_settled = 0;
    }
    // Ends a stuck run by closing the window, so that the test fails with a message and does not
    // hang.
    if (g_scenarioFrame > 20000) {
        platform::PostMessage(gAppState.window, platform::WM_CLOSE, 0, 0);
    }
    return result;
}

class MenuScenarioTest : public gametest::WholeProgramTest {};

TEST_F(MenuScenarioTest, ANewcomerPlaysTheFirstLevelAndLeavesWithTheMouse)
{
    // These are globals, so a repeated run in the same process would otherwise start where the
    // last one ended.
    g_scenarioFrame = 0;
    g_next = 0;
    g_settled = 0;
    g_moves = {
        {"title screen",
         [] {
             auto* start = Current<Game::StartScreen>();
             if (start == nullptr || !start->Ready()) {
                 return false;
             }
             PostClick(512, 400);
             return true;
         }},
        {"name typed",
         [] {
             auto* menu = Current<Game::MainMenu>();
             // The menu can be there before its dialog is, and the dialog before it has faded in;
             // both cases wait.
             auto* form = menu ? ObjectAs<Game::NewPlayerDialog>(menu->newPlayerDialog) : nullptr;
             if (form == nullptr || form->fade < 1.0f) {
                 return false;
             }
             // The characters are only queued, so confirming the form is a move of its own, at
             // least six frames later.
             for (char16_t c : std::u16string(u"Ada")) {
                 platform::PostMessage(gAppState.window, platform::WM_CHAR, c, 0);
             }
             return true;
         }},
        {"profile made",
         [] {
             // Looked up without a check, because the move before this one found the form open and
             // nothing has closed it since.
             auto* form =
                 ObjectAs<Game::NewPlayerDialog>(Current<Game::MainMenu>()->newPlayerDialog);
             ClickCentre(*form->okButton, form->x, form->y);
             return true;
         }},
        {"play",
         [] {
             auto* menu = Current<Game::MainMenu>();
             // Waits for the button to be enabled, as a click posted before that would be lost and
             // the move would still count as done.
             if (menu == nullptr || !menu->playButton->enabled) {
                 return false;
             }
             ClickCentre(*menu->playButton);
             return true;
         }},
        {"map start",
         [] {
             auto* map = Current<Game::Map>();
             if (map == nullptr) {
                 return false;
             }
             ClickCentre(*ObjectAs<Game::GameObject>(map->startButton));
             return true;
         }},
        {"comic skipped",
         [] {
             if (Current<Game::Commix>() == nullptr) {
                 return false;
             }
             ClickCentre(*CommixButton("skip"));
             return true;
         }},
        {"briefing",
         [] {
             auto* briefing = Current<Game::BriefingScreen>();
             if (briefing == nullptr || !briefing->IsReady()) {
                 return false;
             }
             PostClick(512, 400);
             return true;
         }},
        {"pause",
         [] {
             // Asks for the current level only once the level screen is shown and its transition
             // has ended.
             Game::Level* level = Current<Game::Level>() ? Game::Level::Current() : nullptr;
             if (level == nullptr) {
                 return false;
             }
             ClickCentre(*ObjectAs<Game::GUI>(level->hud)->menuButton);
             return true;
         }},
        {"pause menu's map",
         [] {
             // The pause menu belongs to the level's hud, not to the controller, so the level is
             // still the current screen here.
             auto* menu = ObjectAs<Game::PauseMenu>(
                 ObjectAs<Game::GUI>(Game::Level::Current()->hud)->pauseMenu);
             if (menu == nullptr || menu->fade < 1.0f) {
                 return false;
             }
             ClickCentre(*menu->mapButton);
             return true;
         }},
        {"map confirmed", AnswerYes},
        {"return",
         [] {
             auto* map = Current<Game::Map>();
             if (map == nullptr) {
                 return false;
             }
             ClickCentre(*ObjectAs<Game::GameObject>(map->returnButton));
             return true;
         }},
        {"exit",
         [] {
             auto* menu = Current<Game::MainMenu>();
             if (menu == nullptr) {
                 return false;
             }
             const Game::Button* exit = nullptr;
             for (const Handle& object : menu->objects) {
                 if (auto* button = ObjectAs<Game::Button>(object);
                     button != nullptr && button->caption == Game::LocalText("button exit")) {
                     exit = button;
                 }
             }
             ClickCentre(*exit);
             return true;
         }},
        {"exit confirmed", AnswerYes},
    };

    EXPECT_EQ(RunProgram(ScenarioFrame), 0);
    // The message reads g_moves[g_next] only if the check fails, and then g_next is still below
    // the size.
    ASSERT_EQ(g_next, g_moves.size()) << "stuck before: " << g_moves[g_next].what;
    // Fewer frames than the limit show that the program ended by itself and not through the forced
    // close.
    EXPECT_LT(g_scenarioFrame, 20000) << "the closing screen ended the program";

    const fs::path players = Native(appGetUserFolder()) / Game::kPlayersFile;
    ASSERT_TRUE(fs::exists(players)) << players;
    const std::string bytes = testsupport::TempDir::Read(players);
    // The length is given because the text contains zero bytes, at the first of which the
    // constructor would otherwise stop. These are the letters of Ada as two-byte characters, low
    // byte first.
    const std::string wide("A\0d\0a\0", 6);
    // Accepts the name in either form, so the test does not depend on how the file stores its
    // text.
    EXPECT_TRUE(bytes.find("Ada") != std::string::npos || bytes.find(wide) != std::string::npos)
        << "the profile is kept";
}

} // namespace
