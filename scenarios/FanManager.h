// STAND-IN until the fans are built: the calls of the tic-tac-toe game.
#pragma once

#include "framework/core/Array.h"
#include "objects/GameObject.h"

namespace Game {

// The spectators of the tic-tac-toe game.
class FanManager : public GameObject {
public:
    void Start(const Array<Handle>& kelvorZones, const Array<Handle>& indianZones)
    {
        kelvorZoneCount = kelvorZones.Count();
        indianZoneCount = indianZones.Count();
    }
    void InviteFans() {}
    void CalmAll() {}
    void CheerKelvors() {}
    void CheerIndians() {}
    void CheerAll() {}

    int32_t kelvorZoneCount = 0;
    int32_t indianZoneCount = 0;
};

} // namespace Game
