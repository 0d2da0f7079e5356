/*
 * Supplies the free functions that the end-of-level windows call on their own dialog and particle,
 * with no state kept here. A drop takes one StartWindowDrop and then StepWindowDrop per frame
 * until the particle has landed. The placing helpers read the widths of the window, label or
 * button, so these must be final before the call.
 */
#include "hud/LevelEndWindow.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gui/WidgetStyle.h"
#include "hud/DropBounce.h"
#include "obstacles/DynamicObstaclesManager.h"

#include <cmath>

namespace Game {

namespace {

constexpr float kWindowGravity = 3000.0f;
constexpr float kWindowDropHeight = 1000.0f;
constexpr float kWindowScreenHeight = 768.0f;
constexpr float kWindowHeaderY = 15.0f;
constexpr float kWindowSeparatorY = 55.0f;
// The text field's right edge (62 + 430) less the margin.
constexpr float kWindowValueRight = 62.0f + 430.0f - 30.0f;

} // namespace

Level* LevelOfWindow()
{
    return gGame != nullptr ? ObjectAs<Level>(gGame->currentLevel) : nullptr;
}

void HoldLevelTimers(bool held)
{
    Level* level = LevelOfWindow();
    if (level == nullptr) {
        return;
    }
    level->clockStopped = held;
    // Acts only when holding: a release restarts the clock but leaves the obstacles off.
    if (auto* obstacles = ObjectAs<DynamicObstaclesManager>(level->dynamicObstacles);
        held && obstacles != nullptr) {
        obstacles->enabled = false;
    }
}

void AddWindowHeader(Dialog& window, const char* key)
{
    HandleOf<Label> header =
        New<Label>(LocalText(key), FontNamed("Data\\Fonts\\georgia.font"), Color::White);
    header->x = Snap((window.w - header->w) * 0.5f);
    header->y = kWindowHeaderY;
    window.children.Add(header);
}

FloatPoint SeparatorPosition(const Dialog& window, const Animation& separator)
{
    return {Snap((window.w - separator.GetWidth()) * 0.5f), kWindowSeparatorY};
}

void AddCentredButton(Dialog& window, const HandleOf<Button>& button, const char* key, float y,
                      const Delegate& click)
{
    button->caption = LocalText(key);
    button->x = Snap((window.w - button->w) * 0.5f);
    button->y = y;
    button->onClick = click;
    window.children.Add(button);
}

void AlignRight(Label& label, float y)
{
    // The right edge is 462, so a label 100 wide starts at 362. A later change of its text needs a
    // new call.
    label.x = Snap(kWindowValueRight - label.w);
    label.y = y;
}

void StartWindowDrop(Dialog& window, Particle& drop)
{
    StartDrop(drop, window.x, window.y - kWindowDropHeight);
}

void StepWindowDrop(Dialog& window, Particle& drop, float dt)
{
    // After landing the window's position is no longer written here.
    if (DropLanded(drop)) {
        return;
    }
    // The floor is the centred position: a window 400 high rests at (768 - 400) / 2 = 184.
    StepDrop(drop, dt, kWindowGravity, Snap((kWindowScreenHeight - window.h) * 0.5f));
    window.x = std::trunc(drop.x);
    window.y = std::trunc(drop.y);
}

void RestartLevel()
{
    if (const Level* level = LevelOfWindow()) {
        gGame->RequestScreen(ScreenCode::LevelOffset + level->levelNumber);
    }
}

} // namespace Game
