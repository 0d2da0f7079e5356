// STAND-IN until info icons are built: an image that appears and disappears
// at once, as the level's refusal sign.
#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// An icon over the level, centred on its position.
class InfoIcon : public GameObject {
public:
    // A missing image throws ProgramError naming it.
    explicit InfoIcon(const String& imagePath);

    void Appear(float delay);
    void Disappear(float delay);
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> animation;
    bool visible = false;
};

} // namespace Game
