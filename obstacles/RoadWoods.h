#pragma once

#include "framework/core/HandleOf.h"
#include "obstacles/ShadowedRoadObstacle.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;
class ParticlesObject;

// Fallen trunks across a road (variants 0 normal, 1 big), chopped with
// "axe" and carried home. They burn: a fire sets them glowing, then ablaze,
// and leaves a charred heap; burning woods are watered, then chopped, each
// for half the burning row's time. Cave roots (10 to 14) never burn and have
// no shadow; the bridge woods (20) start burnt out. Any other variant is
// burnable woods without pictures.
class RoadWoods : public ShadowedRoadObstacle {
public:
    static constexpr int32_t kBridgeWoods = 20;

    RoadWoods(const Handle& screen, ObjectEditor* type);
    ~RoadWoods() override;

    // Pictures, rows, texts, fire and shadow of the type's variant.
    void Init(const Handle& screen, const ObjectEditor& type);
    // Pits and flowers it covered are linked again; the flames go too.
    void OnRemove(Handle screen) override;
    void DoAction() override;
    void DoBurningAction() override;
    // The burn level and the flames at the middle, playing while they show.
    void UpdateFire(float dt) override;
    void Draw(Renderer* renderer) override;
    // The woods fading as they glow, the charred heap and the flames growing
    // as they burn; nothing in the highlight re-draw.
    void DrawFire(Renderer* renderer) override;

    // The callbacks of the "axe" step after the watering: the fire is out
    // and dies down with the chopping.
    void OnExtinguishStarted(Handle step);
    void OnExtinguishProgress(Handle step);
    void OnExtinguishFinished(Handle step);

    HandleOf<ParticlesObject> fireParticles;
    HandleOf<Animation> burnedImage;
};

} // namespace Game
