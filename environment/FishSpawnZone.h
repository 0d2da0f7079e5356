#pragma once

#include "objects/GameObject.h"

namespace Game {

// An invisible stretch of water where fish jump: the type descriptor's touch
// rectangle at the placement. The first zone on a level makes the level's
// fish manager; every zone joins its list while it is on the level.
class FishSpawnZone : public GameObject {
public:
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void UpdateBounds() override;
};

} // namespace Game
