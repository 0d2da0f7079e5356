#pragma once

#include "npcs/Treasure.h"

namespace Game {

// A food token: clicked, it adds its amount of food to the level with a "+N".
class TreasureFood : public Treasure {
public:
    static constexpr const char* kImage = "data\\images\\objects\\questitems\\food_token";

    TreasureFood(const Handle& owner, float startDelay);

    void Init(const Handle& owner, float startDelay);
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
};

} // namespace Game
