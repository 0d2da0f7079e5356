#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;

// A corrupted wheat field that a druid heals with a cast. It takes clicks
// once its goal's group is complete and while the goal is open; the healthy
// field fades in as the cast runs, and the healed field counts the goal.
class WheatField : public MapObject {
public:
    static constexpr int32_t kRestoreWheatFieldGoal = 58;

    explicit WheatField(ObjectEditor* type);
    ~WheatField() override;

    // Whether the look has a corrupted picture.
    static bool HasVariant(int32_t variant);

    void Init(ObjectEditor* type);
    // Clickable once its goal may be worked on, until the healing starts.
    void Update(float dt) override;
    void UpdateBounds() override;
    // The corrupted field cross-fading into the healed one.
    void Draw(Renderer* renderer) override;
    // A druid's cast.
    void DoAction() override;

    void OnHealProgress(Handle step);
    void OnHealed(Handle step);

    HandleOf<Animation> corruptedImage;
    HandleOf<Animation> healedImage;
    // 0 corrupted, 1 healed.
    float healedLevel = 0.0f;
};

} // namespace Game
