/*
 * Turns the inherited fade round: the cover starts fully visible, and Reveal clears shown so that
 * the base Update fades it out. revealing is left alone, so no callback follows.
 */
#include "npcs/HiddenEntrance.h"

namespace Game {

HiddenEntrance::HiddenEntrance(int32_t variant)
{
    Init(variant);
}

void HiddenEntrance::Init(int32_t variant)
{
    visibility = 1.0f;
    shown = 1;
    if (variant == 0) {
        image = NewAnimation("data\\images\\levels\\level_03\\cave_hidden_entrance");
    }
}

void HiddenEntrance::Reveal(float)
{
    shown = 0;
}

void HiddenEntrance::Conceal()
{
    shown = 1;
}

} // namespace Game
