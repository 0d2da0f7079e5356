/*
 * Works out which grid cells and objects of a loaded level the settlers and druids can walk to, in
 * a flag array beside the level's own. Each Work or WorkWith call clears the flags, marks the
 * blocked cells and then runs the fills; Reaches and ReachesCell only read what the last such call
 * left. FerriesMended does change the level while it lives, so it has to be made before the Work
 * call that should see the ferries mended.
 */
#include "tools/levelplay/LevelReach.h"

#include "buildings/BoatStation.h"
#include "buildings/Bridge.h"
#include "buildings/BridgeCatalogue.h"
#include "buildings/ShuttleStation.h"
#include "buildings/StagedCrossing.h"
#include "buildings/Tree.h"
#include "flow/Level.h"
#include "npcs/QuestFlowers.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/Spline.h"

#include <algorithm>

namespace levelplay {

namespace {

using Game::GameObject;
using Game::LevelMap;
using Game::ObjectAs;

// The goals that count mended crossings: bridges (stone ones too), long
// bridges, stairs and decks; fences and the ship place count elsewhere, and
// close no way.
constexpr int32_t kFirstCrossingGoal = 4;
constexpr int32_t kLastCrossingGoal = 7;

// The Bridge class takes in fences too, so the class alone does not decide: the goal of its
// variant's family has to be 4 to 7, both ends included.
bool IsBridgeCrossing(const GameObject& object)
{
    const auto* bridge = dynamic_cast<const Game::Bridge*>(&object);
    if (bridge == nullptr) {
        return false;
    }
    const int32_t goal = Game::BridgeFamilyOf(bridge->typeDescriptor->Variant).goal;
    return goal >= kFirstCrossingGoal && goal <= kLastCrossingGoal;
}

// Trees and flowers stand in the route preview's way too, but the level
// means neither to close a road, nor a fence; a ferry's station closes its
// ferry's path, not cells.
bool ClosesAWay(const GameObject& object)
{
    if (!object.roadObstacle || dynamic_cast<const Game::Tree*>(&object) != nullptr ||
        dynamic_cast<const Game::QuestFlowers*>(&object) != nullptr ||
        dynamic_cast<const Game::ShuttleStation*>(&object) != nullptr) {
        return false;
    }
    // A road obstacle of another class closes a way as it is; one of the Bridge class does so only
    // with a crossing's goal, so a fence is dropped here.
    return dynamic_cast<const Game::Bridge*>(&object) == nullptr || IsBridgeCrossing(object);
}

} // namespace

bool IsCrossing(const GameObject& object)
{
    return IsBridgeCrossing(object) ||
           dynamic_cast<const Game::StagedCrossing*>(&object) != nullptr ||
           dynamic_cast<const Game::BoatStation*>(&object) != nullptr;
}

Array<Handle> BlockersBut(const LevelMap& map, const std::vector<Handle>& takenAway)
{
    Array<Handle> standing;
    for (const Handle& blocker : map.blockers) {
        if (std::find(takenAway.begin(), takenAway.end(), blocker) == takenAway.end()) {
            standing.Add(blocker);
        }
    }
    return standing;
}

LevelReach::LevelReach(Game::Level& level)
    : m_level(level), m_map(ObjectAs<LevelMap>(level.levelMap))
{
    m_flags.Resize(PathMap::kCellCount);
}

void LevelReach::Work(const std::vector<Handle>& takenAway)
{
    WorkWith(takenAway, Handle());
}

void LevelReach::WorkWith(const std::vector<Handle>& takenAway, const Handle& added)
{
    // Cleared even without a map, so that nothing of an earlier call is read as reached.
    for (uint8_t& flag : m_flags) {
        flag = 0;
    }
    if (m_map == nullptr) {
        return;
    }
    Array<Handle> blockers = BlockersBut(*m_map, takenAway);
    if (added) {
        blockers.Add(added);
    }
    m_map->SetBlockedCells(m_flags, blockers);
    // The return also guards the lines below, which follow the main building's handle without a
    // test.
    if (!m_map->FillReach(m_flags)) {
        return;
    }
    // The game's own fill closes a ferry while a busy settler holds it, yet
    // it takes the next one over once he is back: a held ferry closes no way.
    const Game::GameObject& home = *Game::ObjectOf(m_level.mainBuilding);
    // Only the settlers' bit is filled again; the druids' reach stays as FillReach left it.
    LevelMap::Fill(*m_map->pathMap.Get(), m_flags, LevelMap::HomeEnterPoint(home),
                   LevelMap::kWorkersReach, [](int32_t) { return true; });
}

bool LevelReach::Reaches(const GameObject& object) const
{
    return m_map != nullptr && m_map->Reaches(m_flags, object);
}

// Bits 1 and 2 count alike: a flag of 1 (blocked only) gives false, one of 2, 4 or 6 true.
bool LevelReach::ReachesCell(int32_t cell) const
{
    return (m_flags.At(cell) & (LevelMap::kWorkersReach | LevelMap::kDruidsReach)) != 0;
}

FerriesMended::FerriesMended(Game::Level& level)
{
    auto* map = ObjectAs<LevelMap>(level.levelMap);
    if (map == nullptr) {
        return;
    }
    for (const Handle& handle : level.objects) {
        const auto* ferry = ObjectAs<Game::ShuttleStation>(handle);
        if (ferry == nullptr || ferry->repairProgress == 1.0f) {
            continue;
        }
        for (const String* name : {&ferry->forwardPathName, &ferry->backPathName}) {
            if (const HandleOf<Game::Spline> path = map->FindPathObject(*name)) {
                // The value is noted before it is overwritten, since the destructor writes back
                // what is noted here.
                m_paths.emplace_back(path, path->enabled);
                path->enabled = 1;
            }
        }
    }
}

FerriesMended::~FerriesMended()
{
    for (const auto& [path, enabled] : m_paths) {
        path->enabled = enabled;
    }
}

std::vector<Handle> ReachableObjects(Game::Level& level)
{
    LevelReach reach(level);
    reach.Work();
    std::vector<Handle> reached;
    for (const Handle& handle : level.objects) {
        const GameObject* object = Game::ObjectOf(handle);
        if (object != nullptr && reach.Reaches(*object)) {
            reached.push_back(handle);
        }
    }
    return reached;
}

// The result has the form Work takes, so a caller can pass it on to see the level with these
// obstacles cleared.
std::vector<Handle> WayObstacles(const Game::Level& level)
{
    std::vector<Handle> obstacles;
    for (const Handle& handle : level.objects) {
        const GameObject* object = Game::ObjectOf(handle);
        if (object != nullptr && ClosesAWay(*object)) {
            obstacles.push_back(handle);
        }
    }
    return obstacles;
}

// The object is the sole blocker handed over, on an array apart from the level's flags, so cells
// that only other blockers close are not in the set.
std::set<int32_t> BlockedCells(LevelMap& map, const Handle& object)
{
    Array<uint8_t> flags;
    flags.Resize(PathMap::kCellCount);
    Array<Handle> alone;
    alone.Add(object);
    map.SetBlockedCells(flags, alone);
    std::set<int32_t> cells;
    for (int32_t cell = 0; cell < flags.Count(); ++cell) {
        if ((flags.At(cell) & LevelMap::kBlocked) != 0) {
            cells.insert(cell);
        }
    }
    return cells;
}

} // namespace levelplay
