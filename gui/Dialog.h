#pragma once

#include "framework/core/HandleOf.h"
#include "gui/Control.h"
#include "gui/FramePiece.h"
#include "gui/WindowFramePieces.h"

#include <array>
#include <cstdint>

namespace Game {

// Base of the windows opened over a screen: an ornamental frame of twelve
// images, a fade at 3 per second with a springy scale, a dimmed screen behind
// modal ones, which also sit on the screen's modal stack and hold the
// keyboard focus while shown, and child buttons clickable only then.
class Dialog : public Control {
public:
    Dialog();

    // The frame pieces, then a rectangle at (0, 0) at least 1024 x 768,
    // hidden, on layer 600.
    void Init();

    // Both do nothing when the dialog is already in that state.
    virtual void Show();
    virtual void Hide();
    // After the frame and before the children; empty here.
    virtual void DrawBackground(Renderer* renderer);
    // After the children; empty here.
    virtual void DrawOverlay(Renderer* renderer);

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // The current rectangle.
    FloatRect Rect() const { return {x, y, w, h}; }

    float fade = 0.0f;
    float lightAlpha = 1.0f;
    bool shown = false;
    WindowFramePieces frame;

protected:
    void SetChildButtonsClickable(bool clickable);

private:
    // The scale about the centre, then the transform that was in force.
    void ApplyScale(Renderer* renderer) const;
};

} // namespace Game
