#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"

#include <cstdint>

namespace Game {

class Level;
class ParticlesObject;

// The totem of rain, raised in three paid stages: workers build the first
// two (each advancing the "repair totem of rain" goal), then a druid casts
// over it for the "use totem of rain" goal. While a stage is worked on, its
// next picture fades in. Once used it calls the rain: the weather fades
// out, lightning strikes, the forest fire stops and its own rain plays.
// Each stage waits for its goal to be open; the druids' stage also for a
// druid to exist.
class TotemOfRain : public MapObject {
public:
    static constexpr int32_t kStages = 3;
    static constexpr int32_t kBuildGoal = 107;
    static constexpr int32_t kUseGoal = 108;

    TotemOfRain() { Init(); }

    void Init();

    // The rain joins and leaves the screen with the totem.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // Whether it takes clicks and sparkles, then the map object's frame.
    void Update(float dt) override;
    // The first stage's frame at the placement.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Orders the current stage.
    void DoAction() override;

    // The callbacks of the first unit's work step.
    void OnStageStart(Handle step);
    void OnStageProgress(Handle step);
    void OnStageDone(Handle step);

    Array<HandleOf<Animation>> stageImages;
    // Copies of the stages' cost rows: the current one is the cost row.
    Array<ObjectInfo> stageRows;
    Array<String> stageTexts;
    HandleOf<ParticlesObject> rainParticles;
    // Stages done, 0 to 2; 3 once the totem has been used.
    int32_t stage = 0;
    // Of the stage under way; 0 while none runs.
    float stageProgress = 0.0f;
    HandleOf<ParticlesObject> buildDust;
    HandleOf<ParticlesObject> questParticles;

private:
    bool IsActive(const Level& level) const;
    // The end of the last stage: the weather, lightning, fire and rain.
    void CallRain(Level& level);
};

} // namespace Game
