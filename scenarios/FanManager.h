#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"

#include <cstdint>

namespace Game {

class Fan;

// The spectators of the tic-tac-toe game, owned by the game: it walks
// settlers from the spawn zones to the free fan zones, two per side at first
// and one more per arrival, turns each arrival into a fan and makes the
// sides cheer or calm down as rounds end.
class FanManager : public __BaseClass__ {
public:
    // The spawn zones of both sides; the free fan zones of the current
    // screen by their side; nothing pending.
    void Start(const Array<Handle>& kelvorZones, const Array<Handle>& indianZones);
    // Every free zone of both sides becomes pending; two of each side set off.
    void InviteFans();
    void SendKelvorFans(int32_t count);
    void SendIndianFans(int32_t count);
    // The start of the spectator's wait: at a fan zone it becomes a fan and
    // sends the next of its side; it leaves the screen in every case.
    void OnFanArrived(Handle step);

    void CheerKelvors();
    void CheerIndians();
    void CalmAll();
    void CheerAll();

    Array<HandleOf<Fan>> kelvorFans;
    Array<HandleOf<Fan>> indianFans;
    Array<Handle> kelvorSpawnZones;
    Array<Handle> indianSpawnZones;
    Array<Handle> freeKelvorZones;
    Array<Handle> freeIndianZones;
    int32_t kelvorPending = 0;
    int32_t indianPending = 0;

private:
    void SendFans(int32_t count, const Array<Handle>& spawnZones, Array<Handle>& freeZones,
                  int32_t& pending);
    void SendOne(const Array<Handle>& spawnZones, Array<Handle>& freeZones);
};

} // namespace Game
