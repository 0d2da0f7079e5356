#pragma once

#include "gui/Button.h"

namespace Game {

// The offer to skip the tic-tac-toe game: slides in from the visible
// screen's left edge, under the HUD's menu button, while shown, out while
// not, and takes clicks only when nearly in. A click opens the skip dialog
// and slides it out.
class TicTacToeSkipButton : public Button {
public:
    // Beyond this far in the button takes touches.
    static constexpr float kTouchableSlide = 0.8f;
    static constexpr float kMargin = 20.0f;

    TicTacToeSkipButton();
    ~TicTacToeSkipButton() override;

    void Init();
    void Update(float dt) override;
    void OnClicked() override;

    bool shown = false;
    float slide = 0.0f;
};

} // namespace Game
