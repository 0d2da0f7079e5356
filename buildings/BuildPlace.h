// STAND-IN until build places are built: the two state flags, the
// availability that the level's link pass sets and its test.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// A place where the shop's buildings are put.
class BuildPlace : public MapObject {
public:
    // False dims the place to half.
    void SetAvailable(bool flag)
    {
        available = flag;
        if (!flag) {
            fade = 0.5f;
        }
    }

    // No building stands on the place yet.
    bool empty = true;
    // Copied from the building placed on it.
    bool buildingFlag = false;
    // Available and fully shown.
    static bool IsAvailable(const Handle& place)
    {
        const auto* target = ObjectAs<BuildPlace>(place);
        return target != nullptr && target->available && target->fade == 1.0f;
    }

    bool available = true;
    float fade = 1.0f;
    // 1 on levels with festive decorations, else 0.
    float festive = 0.0f;
};

} // namespace Game
