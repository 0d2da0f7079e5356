#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/FoodFieldsSettings.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;
class ParticlesObject;

// A plot that workers build into a wheat field, then sow and water, and
// harvest once the wheat has grown, again and again. Each stage is a paid
// job of its own row. The wheat grows by itself in the last seconds of the
// growth time, which counts on from where the last growth left it. The
// harvest is booked at the field. Built fields count for one goal, sowings
// for another.
class FoodField : public MapObject {
public:
    static constexpr int32_t kBuildGoal = 97;
    static constexpr int32_t kSowGoal = 98;
    // The wheat shows during the growth's last seconds, rising a quarter a
    // second.
    static constexpr float kWheatTime = 4.0f;
    static constexpr float kWheatRate = 0.25f;

    // The variant of the type (0 to 3) picks the settings and their rubbish.
    explicit FoodField(ObjectEditor* type);
    ~FoodField() override;

    void Init(ObjectEditor* type);

    // Orders the job of the stage: build, sow or harvest.
    void DoAction() override;
    // The dust over the field, the growth, then the map object's frame.
    void Update(float dt) override;
    // The empty place's rectangle at the placement.
    void UpdateBounds() override;
    // The place, its rubbish and sign until built, the field fading in with
    // the building, the wheat with the growth; half as strong in the glow.
    void Draw(Renderer* renderer) override;

    // The first worker's step of each job reports here.
    void OnBuildStarted(Handle step);
    void OnBuildProgress(Handle step);
    void OnBuilt(Handle step);
    void OnSowStarted(Handle step);
    void OnSowProgress(Handle step);
    void OnSown(Handle step);
    void OnHarvestStarted(Handle step);
    void OnHarvestProgress(Handle step);
    void OnHarvested(Handle step);

    bool IsBuilt() const { return buildProgress >= 1.0f; }

    HandleOf<Animation> emptyImage;
    HandleOf<Animation> builtImage;
    HandleOf<Animation> wheatImage;
    HandleOf<Animation> tableImage;
    // Empty for a variant without settings: no rubbish.
    HandleOf<Metadata::FoodFieldsSettings> settings;
    float buildProgress = 0.0f;
    // Sown; cleared when a harvest starts.
    bool ready = false;
    float growthTimer = 0.0f;
    float wheatShare = 0.0f;
    HandleOf<ParticlesObject> dust;

private:
    void Grow(float dt);
    void TakeStage(ObjectInfo& row, const char* key);
    // The type's cell set that blocks the walk grid, which is worked out again.
    void BlockCells(int32_t cellSet);
    void SetClickable(bool on);
};

} // namespace Game
