#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class Level;
class MapObject;

// The fire rules of one level: burning trees spread their fire on a timer to
// standing trees and other burnables in range, the ground patches count the
// fires of their group, and goal 103 completes only once nothing burns. The
// totem of rain ends it for good.
class ForestFireManager : public GameObject {
public:
    static constexpr int32_t kFireOutGoal = 103;

    explicit ForestFireManager(float fireTransition);

    // Every object the level gains or loses passes through here.
    void AddObject(const Handle& object);
    void RemoveObject(const Handle& object);
    // One more burning object for the patches of the group. The level's
    // patches are gathered on the first call that finds any.
    void AddPatchRef(int32_t order);
    // One burning object fewer for the patches of the group.
    void ReleasePatchRef(int32_t order);
    // Every fire dies down, nothing ignites any more and the goal gets its point.
    void StopFire();
    // Whether the source's fire may reach the target now.
    bool CanSpread(Handle source, Handle target);
    void Update(float dt) override;
    void Unlink() override;

    Array<Handle> trees;
    // Seconds until the tree at the same index of trees spreads again.
    Array<float> spreadTimers;
    Array<Handle> burnables;
    Array<Handle> patches;
    bool stopped = false;
    float spreadDelay;

private:
    // The base interval, lengthened by a fifth (one draw of the generator).
    float NextSpreadTime() const;
    void Spread(int32_t tree);
    // Burning it leaves every busy object, druid and worker a way home.
    static bool KeepsRoutesOpen(Level& level, MapObject& target);
    void StepPatches(int32_t order, int32_t step);
    bool AnythingBurns() const;
    void UpdateGoal();
};

} // namespace Game
