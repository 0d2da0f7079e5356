#pragma once

#include "npcs/Treasure.h"

namespace Game {

// A stone token: clicked, it adds its amount of stone to the level with a "+N".
class TreasureStone : public Treasure {
public:
    static constexpr const char* kImage = "data\\images\\objects\\questitems\\stone_token";

    TreasureStone(const Handle& owner, float startDelay);

    void Init(const Handle& owner, float startDelay);
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
};

} // namespace Game
