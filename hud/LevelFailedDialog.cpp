/*
 * Builds and runs the window shown when a level is lost. The constructor calls Init, which fills
 * the window and starts its drop; Update then steps the drop until it lands, and Draw puts the
 * dimming under the dialog. Show and Hide switch the hold on the level's timers on and off, so the
 * two have to stay paired.
 */
#include "hud/LevelFailedDialog.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "gui/Button.h"
#include "gui/WidgetStyle.h"
#include "hud/DropBounce.h"
#include "hud/LevelEndWindow.h"
#include "npcs/LargeMenuButton.h"

#include <cstdint>

namespace Game {

namespace {

constexpr int32_t kFailedEnter = 13;
// Centred with the window on the point 512, 384: -171 + 1366 / 2 = 512, as 232 + 560 / 2 = 512 for
// the window.
constexpr FloatRect kFailedDimmedArea{-171.0f, 0.0f, 1366.0f, 768.0f};

// The dimming's alpha: the eased fade's byte times half the fade's byte.
uint8_t FailedDimAlpha(float fade)
{
    const auto eased = static_cast<int32_t>(EasedAlpha(fade) * 255.0f);
    // At fade 1 this is 127, so the dimming stays at about half black at most.
    const auto half = static_cast<int32_t>(fade * 0.5f * 255.0f);
    return static_cast<uint8_t>(eased * half / 255);
}

} // namespace

LevelFailedDialog::LevelFailedDialog()
{
    Init();
}

void LevelFailedDialog::Init()
{
    // Emptied first, so that a repeated Init does not add a second header and pair of buttons.
    while (children.items.Count() > 0) {
        children.RemoveFirst();
    }
    x = 232.0f;
    y = 264.0f;
    w = 560.0f;
    h = 240.0f;
    separator = NewAnimation("data\\images\\gui\\dialog_window\\separator_horizontal");
    AddWindowHeader(*this, "level failed header");
    separatorPosition = SeparatorPosition(*this, *separator);
    AddCentredButton(*this, NewLargeMenuButton(), "level failed menu", 95.0f,
                     Delegate(ownIndex, &LevelFailedDialog::OnMenu));
    AddCentredButton(
        *this, New<Button>(String("data\\images\\gui\\extra_large_menu_button"), false, false),
        "level failed restart", 160.0f, Delegate(ownIndex, &LevelFailedDialog::OnRestart));
    StartWindowDrop(*this, drop);
    landed = false;
}

void LevelFailedDialog::OnMenu(Handle)
{
    gGame->RequestScreen(ScreenCode::ChapterMap);
}

void LevelFailedDialog::OnRestart(Handle)
{
    RestartLevel();
}

void LevelFailedDialog::OnKeyDown(int32_t key, int32_t)
{
    if (key == kFailedEnter) {
        // OnRestart ignores its argument, so an empty handle will do.
        OnRestart(Handle());
    }
}

void LevelFailedDialog::Show()
{
    Dialog::Show();
    HoldLevelTimers(true);
}

void LevelFailedDialog::Hide()
{
    Dialog::Hide();
    HoldLevelTimers(false);
}

void LevelFailedDialog::Update(float dt)
{
    Dialog::Update(dt);
    // Once set, landed stops the stepping until Init starts a new drop.
    if (landed) {
        return;
    }
    StepWindowDrop(*this, drop, dt);
    landed = DropLanded(drop);
}

void LevelFailedDialog::Draw(Renderer* renderer)
{
    Color dim = Color::Black;
    dim.a = FailedDimAlpha(fade);
    renderer->DrawImageAt(ResourceRef<Image>(), kFailedDimmedArea, dim);
    Dialog::Draw(renderer);
}

void LevelFailedDialog::DrawBackground(Renderer* renderer)
{
    separator->Draw(renderer, {x + separatorPosition.x, y + separatorPosition.y}, Color::White);
}

} // namespace Game
