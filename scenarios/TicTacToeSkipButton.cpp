/*
 * Slides the skip offer in and out and opens the skip dialog on a click. Others only set shown;
 * Update moves slide towards it and derives position and touch from slide.
 */
#include "scenarios/TicTacToeSkipButton.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/render/Widescreen.h"
#include "gui/GUI.h"
#include "gui/WidgetStyle.h"
#include "scenarios/TicTacToeSkipDialog.h"

#include <algorithm>

namespace Game {

namespace {

// The tab hangs just below the HUD's menu button: along the top edge it
// would cover that button and the resource bar beside it.
float TabTop()
{
    const Level* level = Level::Current();
    const auto* gui = level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
    const GameObject* menu = gui != nullptr ? ObjectOf(gui->menuButton) : nullptr;
    // Without a level, HUD or menu button the tab sits at the top edge.
    return menu != nullptr ? menu->y + menu->h : 0.0f;
}

} // namespace

TicTacToeSkipButton::TicTacToeSkipButton()
{
    Init();
}

TicTacToeSkipButton::~TicTacToeSkipButton() = default;

void TicTacToeSkipButton::Init()
{
    LoadTemplate(String("data\\images\\gui\\large_menu_button"), false, false);
    caption = LocalText("skip tic tac toe game");
    shown = false;
    slide = 0.0f;
    acceptsTouch = false;
    layer = 120;
}

void TicTacToeSkipButton::Update(float dt)
{
    Button::Update(dt);
    slide = std::clamp(slide + (shown ? dt : -dt), 0.0f, 1.0f);
    acceptsTouch = shown && slide > kTouchableSlide;
    // The fourth power makes the tab start slowly and finish fast: slide 0.5 puts in at 0.0625. A
    // full run takes one second.
    const float in = slide * slide * slide * slide;
    y = TabTop();
    x = kMargin - static_cast<float>(gWidescreenOffset) - w + in * w;
}

void TicTacToeSkipButton::OnClicked()
{
    const HandleOf<TicTacToeSkipDialog> dialog = New<TicTacToeSkipDialog>();
    GameScreen::Add(gGame->currentScreen, dialog);
    dialog->Show();
    // Withdrawn while the dialog decides; OnContinueChosen sets it again, while skipping leaves it
    // out.
    shown = false;
}

} // namespace Game
