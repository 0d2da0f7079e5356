#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;

// A bear sitting on a road until units drive it off: polar bears (variants
// 0 to 2, three facings) by workers, brown bears (10 to 13, four angles) by
// druids, the units coming up with the "carry" walk. It sits in a slow loop
// out of step with its neighbours and growls once per hover when a loop
// ends; driven off it opens the road, counts its goal, fades out in a third
// of a second and leaves the level.
class BearObstacle : public MapObject {
public:
    static constexpr int32_t kDriveAwayBearGoal = 60;

    explicit BearObstacle(ObjectEditor* type);
    ~BearObstacle() override;

    // Whether the variant has pictures.
    static bool HasVariant(int32_t variant);

    // Row, text, pictures and units of the variant, a random sitting pace and
    // phase, goal.
    void Init(ObjectEditor* type);
    // The build places it covered are linked again without it.
    void OnRemove(Handle screen) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    // The fade, the map object's frame, then the seat loop or the growl.
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DoAction() override;
    bool TooltipIgnoresReach() const override { return true; }

    // Untouchable while the units work.
    void OnWorkStarted(Handle step);
    void OnWorkProgress(Handle step);
    // The road opens and the goal counts; the bear fades out.
    void OnDrivenOff(Handle step);

    // The seat or the growl, whichever plays.
    HandleOf<Animation> currentImage;
    HandleOf<Animation> seatImage;
    HandleOf<Animation> growlImage;
    // Growled for the current hover; cleared when the pointer leaves.
    bool growled = false;
    // Cleared once driven off.
    bool present = true;
    float alpha = 1.0f;

private:
    // At the end of a cycle: sitting again after a growl, or one growl for
    // a hover; then from the start.
    void ChooseNextCycle();
};

bool IsBearObstacle(const Handle& object);

} // namespace Game
