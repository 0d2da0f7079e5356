#pragma once

#include "framework/core/HandleOf.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;

// A glow of fire painted on the ground of a burning forest. Its group is its
// placement's "order"; the forest fire counts the group's burning objects in
// its stage. It brightens towards its stage's brightness and never dims by
// itself: only a forest restorator's healing fades it out.
class ForestFirePatch : public GameObject {
public:
    explicit ForestFirePatch(ObjectEditor* type);
    ~ForestFirePatch() override;

    // Whether the variant has a picture.
    static bool HasVariant(int32_t variant);

    void Init(ObjectEditor* type);
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // The brightness a stage leads to: a quarter per burning object, at most 1.
    static float TargetOf(int32_t stage);

    HandleOf<Animation> image;
    int32_t stage = 0;
    float brightness = 0.0f;
    bool fading = false;
};

} // namespace Game
