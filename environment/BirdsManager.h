#pragma once

#include "objects/GameObject.h"

namespace Game {

// Sends a flock across the level now and then, as the level's birds settings
// allow: one check every Time seconds (and on the first update), each coming
// true with Chance percent.
class BirdsManager : public GameObject {
public:
    void Update(float dt) override;

    bool enabled = true;
    float elapsed = 0.0f;
};

} // namespace Game
