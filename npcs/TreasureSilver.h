#pragma once

#include "npcs/Treasure.h"

namespace Game {

// A silver token: clicked, it adds its amount of silver to the level with a "+N".
class TreasureSilver : public Treasure {
public:
    static constexpr const char* kImage = "data\\images\\objects\\questitems\\silver_token";

    TreasureSilver(const Handle& owner, float startDelay);

    void Init(const Handle& owner, float startDelay);
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
};

} // namespace Game
