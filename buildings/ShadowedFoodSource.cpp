/*
 * Gives a food source a separate shadow object that joins and leaves the screen with it and copies
 * its position whenever the bounds are updated.
 */
#include "buildings/ShadowedFoodSource.h"

#include "flow/GameScreen.h"
#include "framework/core/New.h"

namespace Game {

void ShadowedFoodSource::AttachShadow(const Handle& screen, const char* image)
{
    shadow = New<AnimationObject>(image);
    shadowPlacement.Visible = false;
    shadow->instanceDescriptor = &shadowPlacement;
    shadow->layer = -2;
    GameScreen::Add(screen, shadow);
}

// The shadow may outlive its source on a screen being torn down.
ShadowedFoodSource::~ShadowedFoodSource()
{
    if (shadow) {
        // The placement is a member of this object, so a surviving shadow would otherwise point
        // into freed memory.
        shadow->instanceDescriptor = nullptr;
    }
}

void ShadowedFoodSource::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(screen, shadow);
}

void ShadowedFoodSource::UpdateBounds()
{
    FoodSource::UpdateBounds();
    // A source with a placement needs its shadow attached before this runs.
    if (instanceDescriptor != nullptr) {
        shadowPlacement.X = instanceDescriptor->X;
        shadowPlacement.Y = instanceDescriptor->Y;
        shadow->UpdateBounds();
    }
}

} // namespace Game
