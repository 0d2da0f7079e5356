#pragma once

#include "framework/core/HandleOf.h"
#include "scenarios/AlchemicTool.h"

#include <cstdint>

namespace Game {

class Animation;
class ParticlesObject;

// The last alchemy tool: an altar that workers first repair in a cloud of
// dust, fading the broken altar into the whole one, and that druids then
// use; the advance comes once a druid has waited by it for a while.
class AlchemicAltar : public AlchemicTool {
public:
    static constexpr float kClosingWait = 3.0f;

    AlchemicAltar();
    ~AlchemicAltar() override;

    void Init();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // The workers' repair while broken, else the druids' job.
    void DoAction() override;

    void OnDigStarted(Handle step);
    void OnCastFinished(Handle step);
    void OnClosingWaitFinished(Handle step);
    void OnRepairStarted(Handle step);
    void OnRepairProgress(Handle step);
    void OnRepairFinished(Handle step);

    // The alpha bytes of the broken and of the whole altar at that repair.
    static uint8_t BrokenAlpha(float repair);
    static uint8_t RepairedAlpha(float repair);

    HandleOf<Animation> baseImage;
    HandleOf<Animation> brokenImage;
    HandleOf<ParticlesObject> usingParticles;
    HandleOf<ParticlesObject> dustParticles;
    float repair = 0.0f;
};

} // namespace Game
