// STAND-IN until info icons are built: an image that fades in and out at 3
// per second after a delay (or at once for a negative one), as the level's
// refusal sign and the map objects' tick and cross.
#pragma once

#include "descriptors/ObjectEditor.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// An icon over the level, drawn at its position.
class InfoIcon : public GameObject {
public:
    // A missing image throws ProgramError naming it.
    explicit InfoIcon(const String& imagePath);

    void Appear(float delay);
    void Disappear(float delay);
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // Its own, so that its depth can follow an owner.
    ObjectEditor ownDescriptor;
    HandleOf<Animation> animation;
    bool visible = false;
    float alpha = 0.0f;
    // Seconds still to wait before the fade; -1 after an immediate change.
    float delay = 0.0f;

private:
    void Change(bool show, float wait);
};

} // namespace Game
