#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/render/FloatPoint.h"

namespace Game {

class GameObject;
class MapObject;

// What a check of the settlers' ways found.
enum class RouteVerdict {
    // The level is ending or the shop is open: nothing was tried or changed.
    Held,
    Passed,
    Failed,
};

// Whether the candidate may close its cells: its blocking area is switched on
// and the walk grid refreshed without re-planning; then every queued object
// (work timer exactly 0) must stay reachable, and every busy or outside druid
// and worker must still reach his hut's or the main building's door. The
// candidate keeps the area on either way; the caller decides what follows.
RouteVerdict CheckSpiderLanding(MapObject& candidate);

// Brings one away super spider back when that cuts nobody off; else it
// stays away 3 s more, not blocking.
void TryRespawnSuperSpider(const Handle& spider);

// While the list is empty: every super spider of the level whose placed
// "order" is the releaser's, in the level's order.
void CollectSuperSpiders(const GameObject& releaser, Array<Handle>& spiders);
// Each listed spider whose return timer has run out (below 0), in order.
void ReleaseSuperSpiders(const Array<Handle>& spiders);

// The named sound once at the point, outside the effect list.
void PlaySpiderSound(const char* name, const FloatPoint& at);

} // namespace Game
