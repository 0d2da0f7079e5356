#pragma once

#include "npcs/Treasure.h"

namespace Game {

// A wood token: clicked, it adds its amount of wood to the level with a "+N".
class TreasureWood : public Treasure {
public:
    static constexpr const char* kImage = "data\\images\\objects\\questitems\\wood_token";

    TreasureWood(const Handle& owner, float startDelay);

    void Init(const Handle& owner, float startDelay);
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
};

} // namespace Game
