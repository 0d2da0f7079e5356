// STAND-IN until the time bar's overlays are built: the marker keeps the
// animated icon's update and drawing, and loses no star.
#pragma once

#include "framework/core/String.h"
#include "gui/AnimatedInfoIcon.h"

namespace Game {

// A star marker on the time band; fully visible from the start.
class TimeStarIcon : public AnimatedInfoIcon {
public:
    // A missing image throws ProgramError naming it.
    explicit TimeStarIcon(const String& imagePath);
};

} // namespace Game
