#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "obstacles/DynamicObstacle.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;
class ObjectInfo;

// A snow drift, puddle or heap of stones that springs up on a road once out
// and grows through three stages, a second each, waiting its stage row's
// time_update between them; each stage has its own row, text, descriptor
// (work points) and walk area (its placed descriptor's area stage + 1).
// Cleared, it is hidden again with a cool-down. A queued job freezes it.
class SuperRoadSnow : public DynamicObstacle {
public:
    static constexpr int32_t kStages = 3;

    explicit SuperRoadSnow(ObjectEditor* type);
    ~SuperRoadSnow() override;

    // Snow 200, puddle 250, stones 300.
    static bool HasVariant(int32_t variant);

    void Init(const ObjectEditor& type);
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // The puddle's middle picture, else the stage's (the first while hidden).
    void UpdateBounds() override;
    // The stage clock and the growth steps.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void DoAction() override;
    // The grow timer's share of the stage row's period.
    void ChooseTooltipTitles(bool collect) override;
    // Below stage 2: the variant's grow-stage image of the stage.
    String GrowStageImage() const override;

    void Activate() override;
    void OnWorkFinished(Handle step) override;
    // On to the next stage: its row, text, descriptor, blocking, work points
    // and sound.
    void GrowStage();

    // The puddle's size against its middle picture.
    float PuddleScale() const;

    Array<HandleOf<ParticlesObject>> effects;
    Array<HandleOf<Animation>> stageImages;
    Array<ObjectInfo*> stageRows;
    Array<ObjectEditor*> stageDescriptors;
    Array<String> stageTextKeys;
    // -1 while hidden, then 0 to 2.
    int32_t stage = -1;
    bool stoneVariant = false;
    bool growing = false;
    // 0 to 1 over a growth step.
    float growProgress = 0.0f;
    // Seconds before the next growth step starts.
    float stageTimer = 0.0f;
    bool puddleVariant = false;
    const char* growthSound = "";

private:
    // The growth effects all started, or all stopped.
    void StartEffects();
    void StopEffects();
    // The work alpha: what is left of a running job, else full.
    float WorkAlpha() const;
};

} // namespace Game
