#pragma once

#include "framework/core/Array.h"
#include "objects/GameObject.h"

namespace Game {

// Lets a fish jump now and then in one of the level's spawn zones, as the
// level's fish settings allow: one check every Time seconds (and on the first
// update), each coming true with Chance percent.
class FishManager : public GameObject {
public:
    FishManager();
    ~FishManager() override;

    void Update(float dt) override;

    bool enabled = true;
    float elapsed = 0.0f;
    // The zones on the level, in the order they joined it.
    Array<Handle> zones;
};

} // namespace Game
