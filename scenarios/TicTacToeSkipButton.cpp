#include "scenarios/TicTacToeSkipButton.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/render/Widescreen.h"
#include "gui/WidgetStyle.h"
#include "scenarios/TicTacToeSkipDialog.h"

#include <algorithm>

namespace Game {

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
    const float in = slide * slide * slide * slide;
    y = 0.0f;
    x = kMargin - static_cast<float>(gWidescreenOffset) - w + in * w;
}

void TicTacToeSkipButton::OnClicked()
{
    const HandleOf<TicTacToeSkipDialog> dialog = New<TicTacToeSkipDialog>();
    GameScreen::Add(gGame->currentScreen, dialog);
    dialog->Show();
    shown = false;
}

} // namespace Game
