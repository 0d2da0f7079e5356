#pragma once

// Who reaches what in a loaded level, worked out beside the game's own walk
// grid and by its rules (the cells the blockers block, the fills from the
// hall and the idle druids' huts, the objects' enter points), so that the
// level itself is left as it stands.

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace Game {
class GameObject;
class Level;
class LevelMap;
class Spline;
} // namespace Game

namespace levelplay {

// The reach of a level's settlers and druids, with blockers taken away.
class LevelReach {
public:
    explicit LevelReach(Game::Level& level);

    // The blockers that stand now, bar those taken away, block their cells;
    // then the fills, in which a ferry is open whoever holds it. Nothing is
    // reached in a level without a hall.
    void Work(const std::vector<Handle>& takenAway = {});
    // As Work, with an object the level does not hold yet (a building as a
    // purchase would put it on its plot) blocking its cells too.
    void WorkWith(const std::vector<Handle>& takenAway, const Handle& added);
    // An enter point of the object in a cell that its units (the druids,
    // for a druids' job) walk home from.
    bool Reaches(const Game::GameObject& object) const;
    // A settler or a druid walks home from the cell (its index on the grid).
    bool ReachesCell(int32_t cell) const;
    // Bit 0 blocked, bits 1 and 2 reached by the settlers and the druids.
    const Array<uint8_t>& Flags() const { return m_flags; }

private:
    Game::Level& m_level;
    Game::LevelMap* m_map;
    Array<uint8_t> m_flags;
};

// While it lives, the level's ferries still to be mended carry the settlers
// over as they do once mended; their paths are as they were after.
class FerriesMended {
public:
    explicit FerriesMended(Game::Level& level);
    ~FerriesMended();
    FerriesMended(const FerriesMended&) = delete;
    FerriesMended& operator=(const FerriesMended&) = delete;

private:
    std::vector<std::pair<HandleOf<Game::Spline>, uint8_t>> m_paths;
};

// The level's objects that a settler (a druid, for a druids' job) can walk to
// from the hall (a druid from an idle hut) now, in the level's order.
std::vector<Handle> ReachableObjects(Game::Level& level);

// A crossing built or mended to carry a way over water: a bridge, long
// bridge, stair or deck (not a fence, not the ship place), a pontoon, a rope
// bridge or a boat station.
bool IsCrossing(const Game::GameObject& object);

// What the level means to close ways until it is cleared: the road
// obstacles, and the broken bridges, decks and stairs, that stand now.
std::vector<Handle> WayObstacles(const Game::Level& level);

// The level's blockers bar those taken away.
Array<Handle> BlockersBut(const Game::LevelMap& map, const std::vector<Handle>& takenAway);

// The cells the object blocks now, as grid indices.
std::set<int32_t> BlockedCells(Game::LevelMap& map, const Handle& object);

} // namespace levelplay
