#pragma once

#include "npcs/HiddenObject.h"

#include <cstdint>

namespace Game {

// A road piece to a secret place, invisible until revealed.
class HiddenPath : public HiddenObject {
public:
    static constexpr int32_t kLayer = -9;

    HiddenPath() = default;
    explicit HiddenPath(int32_t variant);

    // Whether the variant has a picture: the factory makes nothing else.
    static bool HasVariant(int32_t variant);

    void Init(int32_t variant);
};

} // namespace Game
