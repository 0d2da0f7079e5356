#pragma once

#include "npcs/Treasure.h"

#include <cstdint>

namespace Game {

// A silver token: it springs from what it came out of and, clicked, adds its
// amount of silver to the level with a "+N" over it and goes.
class TreasureSilver : public Treasure {
public:
    static constexpr const char* kImage = "data\\images\\objects\\questitems\\silver_token";

    TreasureSilver(const Handle& from, int32_t value);

    void Init(const Handle& from, int32_t value);
    void OnTouchDown(const FloatPoint& point, int32_t id) override;

    // Set by the creator after construction.
    int32_t amount = 0;
    bool collected = false;
};

} // namespace Game
