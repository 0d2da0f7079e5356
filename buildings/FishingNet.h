#pragma once

#include "buildings/FoodSource.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

class GameObjectEditor;
class ObjectEditor;

// A fishing net in the water. It starts empty and fills after its placement's
// first fill time (or a random share of the regrowth). Its look runs idle,
// then, once full, the fish coming (ready) and the catch (full); only the
// full look can be gathered, and it sounds a loop while it shows. Winter nets
// stand in ice: no rings, no platform, their own fish.
class FishingNet : public FoodSource {
public:
    // The variant of the type picks the pictures; the placement may give the
    // first fill time.
    FishingNet(Handle screen, ObjectEditor* type, GameObjectEditor* instance);
    ~FishingNet() override;

    void Init(ObjectEditor* type, GameObjectEditor* instance);

    // The regrowth, then the looks, then the loop.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // The ready look's fade: the square of its share of its frames (1 for a
    // single frame).
    float ReadyFade() const;

    // emptyImage (idle), readyFish or full.
    HandleOf<Animation> currentLook;
    HandleOf<Animation> platform;
    HandleOf<Animation> idleRings;
    HandleOf<Animation> readyFish;
    HandleOf<Animation> full;
    HandleOf<Animation> fullFish;
    HandleOf<Animation> fullRings;
    bool winter = false;
    ResourceRef<SoundSample> loopSound;
    ResourceRef<SoundInstance> loopPlay;

protected:
    bool LooksFull() const override { return currentLook == full; }

private:
    // A look's cycle ended: the next look.
    void NextLook();
    void AdvanceLooks(float dt);
    void KeepLoop();
    // Rings and platform, unless in winter.
    void DrawWater(Renderer* renderer, Animation& rings, const FloatPoint& at);
};

} // namespace Game
