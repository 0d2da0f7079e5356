#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class GameObjectEditor;
class ObjectEditor;
class ParticlesObject;

// An Indian wigwam already on fire when the level starts: burnt from its
// first frame, its flames brighten the fire patches of its group. Workers put
// it out with water, which counts the wigwam goal once; it keeps its burnt
// look, and the forest fire may set it burning again.
class BurningVigvam : public MapObject {
public:
    static constexpr int32_t kExtinguishVigvamGoal = 104;

    BurningVigvam(ObjectEditor* type, GameObjectEditor* instance);
    ~BurningVigvam() override;

    // Whether the size has pictures.
    static bool HasVariant(int32_t variant);

    // Row, pictures and flames, then set burning at full strength.
    void Init(ObjectEditor* type);
    // The flames join and leave the screen with it.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Workers bring water.
    void DoBurningAction() override;
    // Burning and clickable again.
    void Ignite() override;
    void UpdateFire(float dt) override;
    void DrawFire(Renderer* renderer) override;
    float GetFireIntensity() override;

    // The first worker's water step.
    void OnWaterStarted(Handle step);
    void OnWaterFinished(Handle step);

    HandleOf<Animation> plainImage;
    HandleOf<Animation> burningImage;
    HandleOf<ParticlesObject> fireParticles;
};

} // namespace Game
