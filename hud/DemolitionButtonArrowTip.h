#pragma once

#include "hud/ArrowIcon.h"

namespace Game {

// The HUD's arrow at the demolition button, shown when the player touches a
// building that could be demolished while demolition mode is off. It bobs
// along the diagonal towards the button wherever the button stands.
class DemolitionButtonArrowTip : public ArrowIcon {
public:
    DemolitionButtonArrowTip() = default;

    // Nothing while the level's HUD has no demolition button.
    void Draw(Renderer* renderer) override;
};

} // namespace Game
