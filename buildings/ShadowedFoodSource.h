#pragma once

#include "buildings/FoodSource.h"
#include "descriptors/GameObjectEditor.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/AnimationObject.h"

namespace Game {

// A food source whose shadow is an object of its own under everything else,
// placed by a private copy of the source's placement (the berry bush, the
// nest).
class ShadowedFoodSource : public FoodSource {
public:
    ~ShadowedFoodSource() override;

    // The map object's leaving, then the shadow's.
    void OnRemove(Handle screen) override;
    // The empty look's rectangle; the shadow goes where the source stands.
    void UpdateBounds() override;

    // The shadow's placement; taps go through it to the source.
    GameObjectEditor shadowPlacement;
    HandleOf<AnimationObject> shadow;

protected:
    // The shadow of that picture joins the screen at once.
    void AttachShadow(const Handle& screen, const char* image);
};

} // namespace Game
