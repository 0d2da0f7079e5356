#pragma once

#include "buildings/Ship.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/AirShipSettings.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

class GlobalTask;
class ObjectInfo;

// The flying ship that workers build in three paid jobs: the hull, then the
// sail, then the balloons. Each part fades in while its job runs; each
// finished stage advances its level goal and takes up the next stage's. Once
// the balloons are on, the ship no longer reacts to clicks.
class AirShip : public Ship {
public:
    static constexpr int32_t kStages = 3;
    // Each stage's workers take their own four work points of the kind.
    static constexpr int32_t kWorkPointsPerStage = 4;
    static constexpr int32_t kBuildGoal = 122;
    static constexpr int32_t kSailGoal = 123;
    static constexpr int32_t kBalloonsGoal = 124;
    // Above the objects of the lower layers.
    static constexpr int32_t kLayer = 10;

    AirShip();
    ~AirShip() override;

    void Init();
    // The voyage, the sail's flutter, the dust over the ship, the layer.
    void Update(float dt) override;
    // The hull's frame placed at the placement plus the voyage.
    void UpdateBounds() override;
    // The fences, then the hull, balloons and sail by stage.
    void Draw(Renderer* renderer) override;
    // Orders the current stage's job.
    void DoAction() override;

    // The callbacks of the first worker's working step.
    void OnStageStart(Handle step);
    void OnStageProgress(Handle step);
    void OnStageDone(Handle step);

    // Where the hull, sail and balloons are drawn.
    FloatPoint PartsPoint() const;

    // The cost rows of the three stages, in order; not owned.
    Array<ObjectInfo*> stageCosts;
    Array<Handle> buildDust;
    HandleOf<Animation> backFence;
    HandleOf<Animation> frontFence;
    HandleOf<Animation> hull;
    HandleOf<Animation> balloons;
    HandleOf<Animation> sail;
    // Of the stage under way; 0 while nobody works. The finished stages are
    // the base's stage count.
    float stageProgress = 0.0f;
    HandleOf<Metadata::AirShipSettings> airShipSettings;

private:
    // Sends worker i of the job to the stage's work point i.
    void FixWorkPoints(GlobalTask& job) const;
    void ApplyStageRow();
};

} // namespace Game
