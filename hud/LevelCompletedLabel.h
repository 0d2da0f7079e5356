#pragma once

#include "environment/Particle.h"
#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FormattedText.h"
#include "objects/GameObject.h"

namespace Game {

// The big caption of a won level, centred on the screen, whose letters drop
// in one by one from random heights and bounce onto its line. Its owner
// switches it with shown; it fades in and out at 2 per second, and the
// letters move only while it is seen.
class LevelCompletedLabel : public GameObject {
public:
    LevelCompletedLabel();

    void Init();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    bool shown = false;
    float fade = 0.0f;
    float age = 0.0f;
    // Released after the letters.
    HandleOf<FormattedText> text;
    // One per glyph of the text, in glyph order.
    Array<Particle> letters;
};

} // namespace Game
