#pragma once

#include "framework/core/String.h"
#include "gui/AnimatedInfoIcon.h"

namespace Game {

// A star marker on the time band, fully visible from the start. While hidden
// it swells, shrinks to a quarter and turns a little as its presence falls.
class TimeStarIcon : public AnimatedInfoIcon {
public:
    // A missing image throws ProgramError naming it.
    explicit TimeStarIcon(const String& imagePath);

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // Hidden at once, and a lost star falls away from the marker's corner.
    void Lose();
};

} // namespace Game
