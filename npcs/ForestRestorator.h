#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ParticlesObject;

// A magic stone of the burning forests. A druid's cast on it restores every
// tree within its range, fades the fire patches of those trees' groups and
// counts the "restore trees" goal. While all its trees stand whole sparks
// rise from it; once one is lost again it gives its point back and may be
// used again. A stone whose trees stood whole from the start has no point to
// give back.
class ForestRestorator : public MapObject {
public:
    static constexpr int32_t kRestoreTreesGoal = 62;

    ForestRestorator();
    ~ForestRestorator() override;

    void Init();
    // The sparks join and leave the screen with it.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // A druid's cast.
    void DoAction() override;

    // The level's trees whose hot spot lies within the placement's "range" of
    // its own, in the level's order.
    void CollectTrees();
    // Restores the trees, fades their groups' patches and counts the goal.
    void OnWorkFinished(Handle step);
    // Every forest restorator of the current level recollects its trees.
    static void RecollectAll();

    HandleOf<Animation> image;
    HandleOf<Animation> snowImage;
    HandleOf<ParticlesObject> sparks;
    Array<Handle> treesInRange;
    bool available = false;
    bool whole = false;
    bool firstCheckDone = false;
    // Set by the finished cast: the goal holds a point of this stone's.
    bool pointGiven = false;

private:
    // Whole when every tree in range stands and none burns; the sparks follow.
    void CheckForestWhole();
    // Some tree in range no longer stands.
    bool LostATree() const;
    // Not whole any more: clickable again and, while the goal is not reached,
    // its point taken back.
    void LoseWholeness();
};

} // namespace Game
