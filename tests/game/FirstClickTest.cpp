// The whole program in-process, driven by the mouse and keyboard events a
// player's devices make (pushed into SDL), through the platform's event
// translation, the window procedure and the game's input routing: from the
// title screen into the main menu, where the very first click on Play must
// open the chapter map, however the pointer got there.
#include "support/WholeProgramTest.h"

#include "engine/app/App.h"
#include "engine/app/AppState.h"
#include "engine/graphics/Graphics.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/main/FixedSteps.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "framework/render/Widescreen.h"
#include "gui/Button.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/NativeWindow.h"
#include "screens/MainMenu.h"
#include "screens/Map.h"
#include "screens/NewPlayerDialog.h"
#include "screens/StartScreen.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace firstclick {

namespace fs = std::filesystem;
using Game::ObjectAs;

template <class T> T* Settled()
{
    return gGame->fade < 0.0f ? ObjectAs<T>(gGame->currentScreen) : nullptr;
}

uint32_t WindowId()
{
    return SDL_GetWindowID(platform::FindNativeWindow(gAppState.window)->Sdl());
}

// The window pixel that lands on the virtual point.
platform::Point WindowPoint(float x, float y)
{
    platform::Point found{-1, -1};
    for (int wx = 0; wx < 4096 && found.x < 0; ++wx) {
        platform::Point v;
        grScreenToVirtual(v, {wx, 0}, false);
        if (v.x - gWidescreenOffset >= static_cast<int>(x)) {
            found.x = wx;
        }
    }
    for (int wy = 0; wy < 4096 && found.y < 0; ++wy) {
        platform::Point v;
        grScreenToVirtual(v, {0, wy}, false);
        if (v.y >= static_cast<int>(y)) {
            found.y = wy;
        }
    }
    return found;
}

void PushMotion(platform::Point at)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.x = at.x;
    event.motion.y = at.y;
    SDL_PushEvent(&event);
}

void PushButton(platform::Point at, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = WindowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    SDL_PushEvent(&event);
}

// The pointer arrives and presses in the same instant, as a quick hand or a
// tablet does: the move, the press and the release in one batch.
void PushClick(const Game::GameObject& object, float parentX = 0.0f, float parentY = 0.0f)
{
    const platform::Point at =
        WindowPoint(parentX + object.x + object.w / 2, parentY + object.y + object.h / 2);
    PushMotion(at);
    PushButton(at, true);
    PushButton(at, false);
}

void PushText(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = WindowId();
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

void PushKey(SDL_Scancode key)
{
    SDL_Event event{};
    event.key.windowID = WindowId();
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    for (uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
}

struct Step {
    const char* what;
    std::function<bool()> act;
};

std::vector<Step> g_steps;
size_t g_next = 0;
int g_frame = 0;
int g_quiet = 0;
// Frames the menu shows, untouched, before the player clicks Play.
int g_menuFrames = 0;
int g_playClickFrame = -1;
bool g_mapRequested = false;

int StepFrame()
{
    ++g_frame;
    if (g_frame > 1) {
        platform::AdvanceManualClock(17);
    }
    const int result = GameFrame();
    if (g_next < g_steps.size() && ++g_quiet >= 3 && g_steps[g_next].act()) {
        ++g_next;
        g_quiet = 0;
    }
    if (g_next == g_steps.size() || g_frame > 4000) {
        platform::PostMessage(gAppState.window, platform::WM_CLOSE, 0, 0);
    }
    return result;
}

class FirstClickTest : public gametest::WholeProgramTest {
protected:
    static void Run() { RunProgram(StepFrame); }
};

Step TitleClicked()
{
    return {"title", [] {
                auto* start = Settled<Game::StartScreen>();
                if (start == nullptr || !start->Ready()) {
                    return false;
                }
                PushClick(*start->bar);
                return true;
            }};
}

Step NameTyped()
{
    return {"name", [] {
                auto* menu = Settled<Game::MainMenu>();
                auto* form =
                    menu ? ObjectAs<Game::NewPlayerDialog>(menu->newPlayerDialog) : nullptr;
                if (form == nullptr || form->fade < 1.0f) {
                    return false;
                }
                PushText("Ada");
                return true;
            }};
}

Step NameConfirmed()
{
    return {"name confirmed", [] {
                PushKey(SDL_SCANCODE_RETURN);
                return true;
            }};
}

Step PlayClicked()
{
    return {"play", [] {
                auto* menu = Settled<Game::MainMenu>();
                if (menu == nullptr || !menu->playButton->enabled || --g_menuFrames > 0) {
                    return false;
                }
                PushClick(*menu->playButton);
                g_playClickFrame = g_frame;
                return true;
            }};
}

Step MapShown()
{
    return {"map", [] {
                g_mapRequested = gGame->pendingScreen == Game::ScreenCode::ChapterMap ||
                                 Settled<Game::Map>() != nullptr;
                return g_mapRequested || g_frame - g_playClickFrame > 30;
            }};
}

// A newcomer names the profile first; the second start finds it and goes
// to Play straight away, after the menu has shown for a second.
TEST_F(FirstClickTest, TheFirstClickOnPlayOpensTheMap)
{
    struct Start {
        const char* who;
        std::vector<Step> steps;
        int menuFrames;
    };
    const Start starts[] = {
        {"newcomer", {TitleClicked(), NameTyped(), NameConfirmed(), PlayClicked(), MapShown()}, 0},
        {"returning player", {TitleClicked(), PlayClicked(), MapShown()}, 60},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.who);
        g_frame = 0;
        g_next = 0;
        g_quiet = 0;
        g_menuFrames = start.menuFrames;
        g_playClickFrame = -1;
        g_mapRequested = false;
        g_steps = start.steps;
        Run();
        ASSERT_EQ(g_next, g_steps.size()) << "stuck before: " << g_steps[g_next].what;
        EXPECT_TRUE(g_mapRequested) << "the click on Play was lost";
    }
}

} // namespace firstclick
