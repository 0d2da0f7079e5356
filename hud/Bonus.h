// STAND-IN until bonuses are built: the fields the bar, the bonus tutorial
// and the level's input read.
#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "gui/LoadButton.h"
#include "objects/GameObject.h"

namespace Game {

// A timed bonus of the bonus bar.
class Bonus : public GameObject {
public:
    Handle settings;
    HandleOf<LoadButton> button;
    Handle availableEffect;
    Handle readyEffect;
    Handle startEffect;
    Handle endEffect;
    Handle infoPopup;
    String infoKey;
    bool active = false;
    bool available = false;
    float price = 0.0f;
    float fade = 0.0f;
    float cooldown = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    float value = 0.0f;
    // Called with the bonus when it starts; the bar pays the price.
    Delegate onStart;
};

} // namespace Game
