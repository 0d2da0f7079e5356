#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "framework/render/TweenCurve.h"
#include "gui/Button.h"

namespace Game {

// The pause menu's button: it pops into view from its centre, growing past
// full size and back while it turns a little, and shrinks away the same way.
// Owners stagger several by giving each a delay. A hidden one is not drawn
// but still takes touches while it is enabled.
class AnimatedButton : public Button {
public:
    // The template's faces; a template without "normal" is a ProgramError.
    explicit AnimatedButton(const String& folder);

    void Init();
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // Scale and angle (radians) over the phase.
    TweenCurve scaleCurve;
    TweenCurve angleCurve;
    // The way the phase runs: true while appearing or shown.
    bool showing = false;
    float maxDelay = 0.0f;
    // Counted down before the phase moves.
    float delay = 0.0f;
    // 0 invisible, 1 fully shown.
    float phase = 0.0f;
};

// A new animated button of the large menu template.
HandleOf<AnimatedButton> NewAnimatedLargeMenuButton();

} // namespace Game
