#include "hud/TimeStarIcon.h"

namespace Game {

TimeStarIcon::TimeStarIcon(const String& imagePath)
{
    SetImage(imagePath);
    shown = true;
    alpha = 1.0f;
    layer = 102;
    pop = 1.0f;
}

} // namespace Game
