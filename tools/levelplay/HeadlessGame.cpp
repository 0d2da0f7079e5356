/*
 * Runs the game in-process with time and input supplied by the caller. StartGame brings up the
 * clock, tables, window and game in that order, and StopGame takes them down again. In between,
 * the Post functions turn points, keys and text into window input, and Step moves the clock on,
 * hands out the waiting messages and then updates or draws. Everything works on the game's global
 * state, so one game can run at a time and each start needs its stop before the next.
 */
#include "tools/levelplay/HeadlessGame.h"

#include "engine/app/App.h"
#include "engine/app/AppState.h"
#include "engine/files/DecodedFiles.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/Rounding.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/FixedSteps.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "framework/main/VideoMode.h"
#include "framework/render/Widescreen.h"
#include "metadata/wrappers/Level.h"
#include "objects/GameObject.h"
#include "platform/graphics/GlContext.h"
#include "platform/system/Clock.h"
#include "platform/window/InputTranslator.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace levelplay {

namespace {

constexpr int32_t kLevelScreenOffset = 100;

// Points are the 1024-wide screen's; a wider window shows it between side
// bars, or in its middle when the game widens its view (the game's input
// takes that offset off again).
void PostPointer(uint32_t message, uint32_t wParam, int x, int y)
{
    // The side offset is added before scaling because it is in virtual points, while the graphics
    // offset is in window pixels.
    x = grRound(float(x + gWidescreenOffset) * gGraphics.scaleX) + gGraphics.offsetX;
    y = grRound(float(y) * gGraphics.scaleY) + gGraphics.offsetY;
    // The position is packed as y in the high 16 bits and x in the low 16: (300, 200) gives 200 *
    // 65536 + 300 = 13107500. The mask keeps a negative x from overwriting y.
    platform::PostMessage(gAppState.window, message, wParam,
                          static_cast<int32_t>((static_cast<uint32_t>(y) << 16) |
                                               (static_cast<uint32_t>(x) & 0xFFFF)));
}

// The desktop-size hook has no parameter for the wanted width, so WidenScreen leaves it here.
int32_t gDesktopWidth = kVirtualWidth;

void WideDesktopSize(int& width, int& height)
{
    width = gDesktopWidth;
    height = 768;
}

uint32_t WindowId()
{
    return SDL_GetWindowID(platform::GetSdlWindow(gAppState.window));
}

void TranslateKey(uint32_t type, SDL_Scancode scancode)
{
    SDL_Event event{};
    event.key.type = type;
    event.key.windowID = WindowId();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    platform::InputTranslator::Instance().Translate(event);
}

} // namespace

void KeepBetweenStarts()
{
    decodedfiles::Keep(true);
    platform::KeepGlContexts(true);
}

bool StartGame()
{
    KeepBetweenStarts();
    platform::UseManualClock(0);
    InitGlobalTables();
    // Without a window the game was never begun, so this branch undoes just the tables and the
    // clock instead of calling StopGame.
    if (appCreateWindow(OnWindowMessage) != 0) {
        ReleaseGlobalTables();
        platform::UseSystemClock();
        return false;
    }
    try {
        GameInit();
        // The main loop's state, which the input posting waits for.
        gAppState.loopRunning = true;
        // The first frame comes before any step is due: it starts the graphics.
        GameFrame();
    } catch (...) {
        // An early end leaves as appMain's does: everything started released.
        StopGame();
        throw;
    }
    return true;
}

void WidenScreen(int32_t width)
{
    // Width and hook are in place before the frame that makes the change.
    gDesktopWidth = width;
    gVideoDevice.getDesktopSize = WideDesktopSize;
    SetFullscreen(true);
    // The next frame makes the change.
    Step(true);
}

void StopGame()
{
    gAppState.loopRunning = false;
    GameDone();
    appDone();
    // The window's end posted the quit message; the next start must not get it.
    platform::Msg msg;
    while (platform::PeekMessage(msg, true)) {
    }
    ReleaseGlobalTables();
    platform::UseSystemClock();
    gVideoDevice.getDesktopSize = appGetDesktopSize;
}

Game::Level& LoadLevel(int32_t number)
{
    // Level 7, for instance, is screen 107.
    gGame->SetScreen(kLevelScreenOffset + number);
    gGame->previousScreen = gGame->currentScreen;
    return CurrentLevel();
}

void DropTutorial(Game::Level& level)
{
    // The tips are cleared in the record that the level's metadata points to; a level without such
    // metadata is left as it is.
    if (auto* settings = Game::ObjectAs<Game::Metadata::Level>(level.metadata)) {
        settings->record->Tutorial.Clear();
    }
}

Game::Level& CurrentLevel()
{
    auto* level = Game::ObjectAs<Game::Level>(gGame->currentLevel);
    if (level == nullptr) {
        throw std::runtime_error("no level is loaded");
    }
    return *level;
}

void Step(bool draw)
{
    // The clock moves first, so that the step's 17 ms have passed when the update looks at it.
    platform::AdvanceManualClock(kStepMs);
    platform::Msg msg;
    while (platform::PeekMessage(msg, true)) {
        platform::DispatchMessage(msg);
    }
    if (draw) {
        GameFrame();
        return;
    }
    UpdateFixedSteps();
    if (auto* screen = Game::ObjectAs<Game::GameScreen>(gGame->currentScreen);
        screen != nullptr && screen->objects.Count() > 0) {
        screen->SortByDepth();
    }
}

void PostMove(int x, int y)
{
    PostPointer(platform::WM_MOUSEMOVE, 0, x, y);
}

void PostClick(int x, int y, bool right)
{
    // Both messages wait for the same step and are handled in order. The button value is 1 for
    // left and 2 for right while pressed, 0 once released.
    PostPointer(right ? platform::WM_RBUTTONDOWN : platform::WM_LBUTTONDOWN, right ? 2 : 1, x, y);
    PostPointer(right ? platform::WM_RBUTTONUP : platform::WM_LBUTTONUP, 0, x, y);
}

bool IsKeyName(const std::string& name)
{
    return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

bool PostKey(const std::string& name)
{
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN) {
        return false;
    }
    TranslateKey(SDL_KEYDOWN, scancode);
    TranslateKey(SDL_KEYUP, scancode);
    return true;
}

void PostText(const std::string& text)
{
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.windowID = WindowId();
    // An event holds a few bytes; a UTF-8 sequence is never split.
    const size_t room = sizeof event.text.text - 1;
    for (size_t at = 0; at < text.size();) {
        size_t end = std::min(text.size(), at + room);
        // With 30 ASCII bytes before a three-byte character and room for 31, the end moves back
        // from 31 to 30 and the character goes into the next event. The lower bound keeps at least
        // one byte per event, so malformed text cannot stall the loop.
        while (end < text.size() && end > at + 1 && (text[end] & 0xC0) == 0x80) {
            --end;
        }
        // Clearing the buffer ends the string and removes what a longer piece left behind.
        std::memset(event.text.text, 0, sizeof event.text.text);
        std::memcpy(event.text.text, text.data() + at, end - at);
        platform::InputTranslator::Instance().Translate(event);
        at = end;
    }
}

} // namespace levelplay
