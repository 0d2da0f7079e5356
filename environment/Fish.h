#pragma once

#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// One jump of a fish at a random point of a spawn zone: its animation plays
// once, splashing as the fish falls back, and the fish leaves the level.
class Fish : public GameObject {
public:
    Fish(const Handle& zone, int32_t kind);
    ~Fish() override;

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // Null once the jump is over.
    HandleOf<Animation> animation;

private:
    void Init(const Handle& zone, int32_t kind);
};

} // namespace Game
