#pragma once

#include "obstacles/RoadObstacle.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A spider squatting on a road until a druid drives it away with a cast;
// workers cannot clear it. It idles out of step with its neighbours, rears
// once per hover at the end of an idle cycle, and leaves the level once
// driven away, without gain, experience or sound. Variant 0 faces
// south-west, 1 north-east.
class SpiderObstacle : public RoadObstacle {
public:
    static constexpr int32_t kDriveAwaySpiderGoal = 66;

    explicit SpiderObstacle(ObjectEditor* type);
    ~SpiderObstacle() override;

    // Whether the variant has pictures.
    static bool HasVariant(int32_t variant);

    // Row, text, pictures, a random idle pace and phase, goal, druid job,
    // blocking.
    void Init(ObjectEditor* type);
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    // The road obstacle's update, then the idle loop or the rearing.
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // A druid's cast, as long as one play of the hut druid's "cast".
    void DoAction() override;

    // Untouchable while the cast runs.
    void OnWorkStarted(Handle step);
    // The road opens and the goal counts; nothing is gained.
    void OnWorkFinished(Handle step);

    HandleOf<Animation> idleImage;
    // Played there and back.
    HandleOf<Animation> actionImage;
    // The idle or the action image.
    HandleOf<Animation> currentImage;
    // Reared for the current hover; cleared when the pointer leaves.
    bool hoverReactionPlayed = false;

private:
    // At the end of a cycle: back to idling after a rearing, or rearing once
    // for a hover; then from the start.
    void ChooseNextCycle();
};

} // namespace Game
