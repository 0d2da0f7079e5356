#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

namespace Game {

// Base of the natural objects that hold food: a worker gathers it, and it
// grows back by itself. The food is booked the moment the gathering ends, at
// the source, so the worker walks back to the main building empty-handed.
// The food shows again in the last second of the regrowth.
class FoodSource : public MapObject {
public:
    FoodSource();
    ~FoodSource() override;

    // The map object's frame, then the regrowth.
    void Update(float dt) override;
    // The empty look's rectangle at the placement.
    void UpdateBounds() override;
    // The empty look, the food over it by its share, the snow.
    void Draw(Renderer* renderer) override;
    // Orders the gathering.
    void DoAction() override;

    // The first worker's gathering step reports here (virtual: the
    // subclasses' overrides take the calls).
    virtual void OnGatherProgress(Handle step);
    virtual void OnGatherDone(Handle step);

    // Also the fishing net's idle look.
    HandleOf<Animation> emptyImage;
    HandleOf<Animation> fullImage;
    HandleOf<Animation> snowImage;
    // Seconds left until the source is full again.
    float regrowthTimer = 0.0f;
    // 1 is full and gatherable.
    float foodShare = 1.0f;
    // Set by a gathering; cleared when the source is full again.
    bool justGathered = false;

protected:
    // The timer, the share, and the flags that follow from being full.
    void Regrow(float dt);
    // The share alone decides; the net also waits for its full look.
    virtual bool LooksFull() const { return true; }
};

} // namespace Game
