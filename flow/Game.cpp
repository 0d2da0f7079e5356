/*
 * Runs the program step by step: Update advances either the fade or the current screen, Draw
 * paints that screen with the fade over it, and a key press can start a screen change, go to the
 * level's Escape handling or reach the focused object. RequestScreen only stores a code and
 * restarts the fade; Update hands the code to SetScreen at the switch point. The fade value ties
 * these together: below 0 no transition runs, and only then are keys and the hover replay let
 * through.
 */
#include "flow/Game.h"

#include "environment/AmbientSoundManager.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameInput.h"
#include "framework/main/VideoMode.h"
#include "framework/render/Matrix4.h"
#include "framework/render/Renderer.h"
#include "gamedata/Player.h"
#include "gui/Button.h"
#include "gui/GUI.h"
#include "hud/ExpirienceManager.h"
#include "hud/LevelCompletedManager.h"
#include "hud/ShopDialog.h"
#include "hud/TutorialManager.h"
#include "objects/GameObject.h"
#include "screens/BriefingScreen.h"
#include "screens/PauseMenu.h"
#include "screens/StartScreen.h"
#include "units/navigation/Spline.h"

#include <algorithm>
#include <utility>

namespace Game {

namespace {

constexpr int32_t kEscape = 27;
// The fade climbs this much per second; the screen changes half-way.
constexpr float kScreenFadeRate = 2.0f;
// Reached a quarter of a second after a request: 0.5 at 2.0 per second.
constexpr float kSwitchPoint = 0.5f;
// The overlay is fully dark from here until the switch.
constexpr float kDarkPoint = 0.45f;
// The overlay also covers screens this much wider on each side.
constexpr float kOverlaySide = 171.0f;

constexpr const char* kSplineFiles[] = {
    "data\\splines\\test.xml",           "data\\splines\\test1.xml",
    "data\\splines\\test2.xml",          "data\\splines\\star_path.xml",
    "data\\splines\\star_path_easy.xml", "data\\splines\\star_lost_trail.xml",
};

// Null when the handle holds no screen, so callers test the result.
GameScreen* ScreenOf(const Handle& handle)
{
    return ObjectAs<GameScreen>(handle);
}

// What lies over the level without holding the focus closes before the menu
// opens: the open shop, with the tip into it standing by, else a tip on
// screen, as its close button closes it.
bool CloseShopOrTip(Level& level, GUI& hud, int32_t flags)
{
    if (ShopDialog* shop = hud.shopDialog.Get(); shop != nullptr && shop->shown) {
        shop->OnKeyDown(kEscape, flags);
        return true;
    }
    auto* tips = ObjectAs<TutorialManager>(level.tutorial);
    // False when nothing was closed, which lets the same Escape go on to the pause menu.
    return tips != nullptr && tips->CloseShown();
}

} // namespace

Game::Game()
{
    InitRuntime();
}

Game::~Game()
{
    if (Player* player = ObjectAs<Player>(currentPlayer)) {
        player->FullScreen = gVideoMode.fullScreen;
    }
    // Without the read mark nothing is saved, since the list may not hold what the file does.
    if (playersFile.read) {
        SavePlayers();
    }
}

void Game::InitRuntime()
{
    nextObjectId = 1;
    fade = -1.0f;
    pendingScreen = kNoScreen;
    experience = New<ExpirienceManager>();
    for (const char* path : kSplineFiles) {
        splines.Add(New<Spline>(String(path)));
    }
    gVideoMode.listener = VideoModeListener::To<Game, &Game::OnVideoModeChanged>(ownIndex);
}

void Game::Update(float dt)
{
    // During a fade the old screen stands still, and the new one gets a single step at the switch.
    // A long step still switches: from 0.4 with dt 0.3 the fade is clamped to 1, so the change and
    // the end of the fade fall together.
    if (fade >= 0.0f && fade < 1.0f) {
        fade = std::clamp(fade + kScreenFadeRate * dt, 0.0f, 1.0f);
        if (fade >= kSwitchPoint && pendingScreen != kNoScreen) {
            // Dropped first, so that this second reference does not keep the old screen alive
            // while SetScreen replaces it.
            previousScreen.Release();
            // Taken before the new screen runs: a screen that asks for the
            // next one at once (a comic that reads as nothing) is heard.
            SetScreen(std::exchange(pendingScreen, kNoScreen));
            previousScreen = currentScreen;
            // Objects are drawn only after their first update, and the next regular step comes
            // when the fade has ended; this step lets them show during the fade-in.
            if (GameScreen* screen = ScreenOf(currentScreen)) {
                screen->Update(dt);
            }
        }
        // The exact comparison holds because the clamp yields exactly 1.
        if (fade == 1.0f) {
            fade = -1.0f;
        }
    } else {
        if (GameScreen* screen = ScreenOf(currentScreen)) {
            screen->Update(dt);
        }
        previousScreen = currentScreen;
    }
    // Hover follows objects that move under a still pointer.
    if (GameScreen* screen = ScreenOf(currentScreen); screen != nullptr && fade < 0.0f) {
        screen->OnMouseMove(gPointerPosition);
    }
    if (auto* ambient = ObjectAs<AmbientSoundManager>(ambientSound)) {
        ambient->Update(dt);
    }
}

Matrix4 Game::ScreenMatrix(const Renderer& renderer)
{
    Matrix4 screen;
    // Maps x from 0..width to -1..1 and y from 0..height to 1..-1. With a width of 800, x = 200
    // gives 200 * 2 / 800 - 1 = -0.5.
    screen.m[0] = 2.0f / static_cast<float>(renderer.width);
    screen.m[5] = -2.0f / static_cast<float>(renderer.height);
    screen.m[12] = -1.0f;
    screen.m[13] = 1.0f;
    return screen;
}

void Game::Draw(Renderer* renderer)
{
    renderer->SetTransform(ScreenMatrix(*renderer));
    if (GameScreen* screen = ScreenOf(currentScreen)) {
        screen->Draw(renderer);
    }
    if (fade >= 0.0f && fade < 1.0f) {
        DrawFadeOverlay(renderer);
    }
    renderer->Flush();
}

void Game::DrawFadeOverlay(Renderer* renderer) const
{
    // Opaque black unless a branch below thins it: a fade of 0.225 gives alpha 0.5 on the way in,
    // 0.45 to 0.5 stays black, and 0.75 gives 0.5 again on the way out.
    Color colour = Color::Black;
    if (fade < kDarkPoint) {
        colour = Color::Black.WithAlpha(fade / kDarkPoint);
    } else if (fade >= kSwitchPoint && pendingScreen == kNoScreen) {
        colour = Color::Black.WithAlpha(2.0f - 2.0f * fade);
    }
    const auto width = static_cast<float>(renderer->width);
    const auto height = static_cast<float>(renderer->height);
    GameObject::DrawSprite(renderer, ResourceRef<Image>(),
                           {-kOverlaySide, 0.0f, width + 2.0f * kOverlaySide, height}, colour,
                           0.0f);
}

void Game::RequestScreen(int32_t code)
{
    // The current screen stays in place until Update reaches the switch, so a screen may call this
    // from its own code. Repeating the request in every short step would hold the fade near 0.
    fade = 0.0f;
    pendingScreen = code;
}

void Game::OnKeyDown(int32_t key, int32_t flags)
{
    if (fade >= 0.0f || currentScreen.IsNull()) {
        return;
    }
    // A full loading bar takes any key as a request, and the key goes on.
    if (auto* briefing = ObjectAs<BriefingScreen>(currentScreen);
        briefing != nullptr && briefing->IsReady()) {
        RequestScreen(briefing->levelNumber + ScreenCode::LevelOffset);
    }
    if (auto* start = ObjectAs<StartScreen>(currentScreen); start != nullptr && start->Ready()) {
        RequestScreen(ScreenCode::MainMenu);
    }
    // The level is asked first; the focused object gets Escape here only when the level declines
    // it.
    if (key == kEscape && OnLevelEscape(flags)) {
        return;
    }
    PassKeyToFocus(key, flags);
}

bool Game::OnLevelEscape(int32_t flags)
{
    Level* level = ObjectAs<Level>(currentLevel);
    GUI* hud = level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
    if (hud == nullptr) {
        return false;
    }
    // Once the level's end has started, Escape no longer opens the pause menu and goes to the
    // focus instead.
    if (auto* end = ObjectAs<LevelCompletedManager>(level->completedManager);
        end != nullptr && end->started) {
        return false;
    }
    if (hud->demolitionMode) {
        hud->EndDemolitionMode();
        return true;
    }
    auto* menu = ObjectAs<PauseMenu>(hud->pauseMenu);
    // The open dialog gets the key through the focus; returning true keeps OnKeyDown from passing
    // it a second time.
    if (menu != nullptr && menu->shown && menu->IsChildDialogOpen()) {
        PassKeyToFocus(kEscape, flags);
        return true;
    }
    if ((menu == nullptr || !menu->shown) && CloseShopOrTip(*level, *hud, flags)) {
        return true;
    }
    hud->TogglePauseMenu(Handle());
    return true;
}

void Game::PassKeyToFocus(int32_t key, int32_t flags) const
{
    if (GameObject* object = ObjectOf(focus)) {
        object->OnKeyDown(key, flags);
    }
}

void Game::OnTypedCode(const String& word)
{
    if (GameScreen* screen = ScreenOf(currentScreen)) {
        screen->OnTypedCode(word);
    }
}

void Game::AddNoticeSound(const ResourceRef<SoundInstance>& play)
{
    if (auto* ambient = ObjectAs<AmbientSoundManager>(ambientSound)) {
        ambient->noticeSounds.Add(play);
    }
}

bool Game::IsEffectChannelFree()
{
    auto* ambient = ObjectAs<AmbientSoundManager>(ambientSound);
    return ambient == nullptr || ambient->IsEffectChannelFree();
}

void Game::OnVideoModeChanged(bool fullScreen)
{
    if (GameScreen* screen = ScreenOf(currentScreen)) {
        for (int32_t i = 0; i < screen->objects.Count(); ++i) {
            ObjectOf(screen->objects.At(i))->UpdateBounds();
        }
    }
    // Saved at once, so the choice does not depend on the destructor running.
    if (Player* player = ObjectAs<Player>(currentPlayer)) {
        player->FullScreen = fullScreen;
        SavePlayers();
    }
}

} // namespace Game
