#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class LevelScenarioAlchemy;
class ParticlesObject;

// A tool of the alchemy quest: clickable only while it is the tool of the
// current stage and no work of it runs, and then glowing with a pulsing
// light. Its work reports to the level's alchemy scenario, when there is one.
class AlchemicTool : public MapObject {
public:
    // How fast the glow follows the active flag, per second.
    static constexpr float kGlowRate = 0.5f;
    // How fast the silver overlay fades, per second.
    static constexpr float kSilverRate = 4.0f;
    // The work timer once a unit has begun: the work counts as started.
    static constexpr float kWorkStarted = 0.01f;

    ~AlchemicTool() override;

    void Init();
    // Whether it takes clicks, the map object's frame, then the glow.
    void Update(float dt) override;
    // The pulsing light over the tool, sized by the placement's range.
    void DrawLight(Renderer* renderer) override;
    // The queued job is cancelled and refunded; the stage may fail again.
    void CancelAction() override;

    // The level's alchemy scenario; null on a level without one.
    static LevelScenarioAlchemy* Scenario();
    // The job is queued or runs: the stage cannot fail meanwhile.
    static void MarkBusy();
    // The stage's work is done: the scenario moves on.
    static void AdvanceStage();
    // Unit slot 0's "cast" step ended: the tool is done.
    void FinishWork();
    // The druids' job: each digs, then casts; slot 0's cast reports. The
    // closing step (empty: none) follows on every slot. False when no druid
    // of the level can time the steps.
    bool OrderDruidJob(Delegate onDig, Delegate onCast, Delegate onClosing);
    // The light's alpha byte at that glow: full from a third up.
    static uint8_t LightAlpha(float glow);
    // A self-registered effect of the tool under the named descriptor.
    static HandleOf<ParticlesObject> NewEffect(const char* file, const char* descriptor,
                                               const char16_t* name);
    // The silver overlay's fade: up while the work runs, down otherwise,
    // and lit for good once it is full.
    static float LatchedSilver(float alpha, bool working, float dt);
    FloatPoint Centre() const { return {x + w / 2.0f, y + h / 2.0f}; }

    HandleOf<Animation> lightImage;
    float glowTime = 0.0f;
    float glow = 0.0f;
    bool active = false;
    int32_t stageIndex = 0;
};

// The sine ease from 0 to 1: exactly 0 and 1 at the ends.
float EaseInOutSine(float t);

} // namespace Game
