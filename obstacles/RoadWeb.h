#pragma once

#include "obstacles/RoadObstacle.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A cobweb over a road, torn down by workers with "action". It is never
// removed: while it is cleared the web fades out and its torn remains fade
// in, and the remains stay, under the road's objects unless it was placed
// broken. Variants 0 to 6 are webs, 7 to 9 big webs with their own row.
class RoadWeb : public RoadObstacle {
public:
    static constexpr int32_t kRemoveWebGoal = 72;
    static constexpr int32_t kLastSmallVariant = 6;

    explicit RoadWeb(ObjectEditor* type);
    ~RoadWeb() override;

    // Whether the variant has pictures.
    static bool HasVariant(int32_t variant);

    // Pictures, row, text and goal of the variant.
    void Init(ObjectEditor* type);
    // Fades; clickable while shown and untouched; never leaves.
    void Update(float dt) override;
    // The web at DrawAlpha, the remains at RemainsAlpha.
    void Draw(Renderer* renderer) override;
    // sqrt(progress) times the fade, held to 0..1.
    float RemainsAlpha() const;
    void DoAction() override;
    // The road obstacle's clearing, then the remains go under the road's
    // objects unless it was placed broken.
    void OnWorkFinished(Handle step);

    // The torn web left after clearing.
    HandleOf<Animation> remainsImage;
};

} // namespace Game
