#pragma once

#include "buildings/FoodSource.h"
#include "descriptors/GameObjectEditor.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/AnimationObject.h"

namespace Game {

// A berry bush: a food source whose shadow is an object of its own under
// everything else, placed by a private copy of the bush's placement.
class Bush : public FoodSource {
public:
    // The shadow joins the screen at once.
    explicit Bush(Handle screen);
    ~Bush() override;

    // The map object's leaving, then the shadow's.
    void OnRemove(Handle screen) override;
    // The empty look's rectangle; the shadow goes where the bush stands.
    void UpdateBounds() override;

    // The shadow's placement; taps go through it to the bush.
    GameObjectEditor shadowPlacement;
    HandleOf<AnimationObject> shadow;
};

} // namespace Game
