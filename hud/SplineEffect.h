// STAND-IN until the spline effects are built: no path, particles or sound;
// an effect arrives on its first update.
#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "objects/GameObject.h"

namespace Game {

// An effect that flies along a curve, usually from an object on the level to
// a place on the HUD, and reports its arrival.
class SplineEffect : public GameObject {
public:
    SplineEffect();

    // The subclasses' set-ups start through this, which holds its own copies
    // of the values for the call.
    void StartByValue(Handle source, Handle target, Handle effect, Handle curve,
                      ResourceRef<SoundSample> flightSound);
    // Puts the effect on the current screen.
    virtual void Start(const Handle& source, const Handle& target, const Handle& effect,
                       const Handle& curve, const ResourceRef<SoundSample>& flightSound);
    // The arrival callback, once.
    virtual void OnArrived();
    void Update(float dt) override;

    // Its ParticlesObject.
    Handle particles;
    // Its own Spline.
    Handle path;
    ResourceRef<SoundSample> sound;
    // Points travelled along the path.
    float distance = 0.0f;
    // Points per second.
    float speed = 0.0f;
    Delegate arrivalCallback;
};

} // namespace Game
