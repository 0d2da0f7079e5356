// Who reaches what: flood fills from the druid huts and the main building
// mark the cells from which their units can walk home, and the objects with
// an enter point in such a cell become reachable.
#include "units/navigation/LevelMap.h"

#include "buildings/DruidHut.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "units/navigation/PathMap.h"
#include "units/people/Human.h"

#include <utility>
#include <vector>

namespace Game {

namespace {

// The two frontiers of every fill, kept between fills for their storage.
std::vector<NavCell*> g_fillFrontier;
std::vector<NavCell*> g_fillNext;

bool OwnerIsIdle(int32_t owner)
{
    if (owner <= 0 || owner >= ObjectTable::kEntryCount) {
        return false;
    }
    auto* object = static_cast<__BaseClass__*>(ObjectTable::Instance->entries[owner].block);
    const auto* unit = dynamic_cast<const Human*>(object);
    return unit != nullptr && !unit->busy;
}

IntPoint PlacementOf(const GameObject& object)
{
    const GameObjectEditor* placement = object.instanceDescriptor;
    if (placement == nullptr) {
        return {static_cast<int32_t>(object.x), static_cast<int32_t>(object.y)};
    }
    return {placement->X, placement->Y};
}

// Where a home's units come out: the placement, moved by the first enter
// point of its kind when it has one.
IntPoint EnterPointFrom(const GameObject& home, IntPoint placement)
{
    const GameObjectEditor* instance = home.instanceDescriptor;
    const ObjectEditor* type = instance != nullptr ? instance->TypeDescriptor : nullptr;
    if (type == nullptr || type->EnterPoints.Count() == 0) {
        return placement;
    }
    const DescriptorPoint& enter = type->EnterPoints.At(0);
    return {placement.x + enter.X, placement.y + enter.Y};
}

// A hut's placement is relative to its build place's.
IntPoint HutEnterPoint(const DruidHut& hut)
{
    IntPoint placement = PlacementOf(hut);
    if (const GameObject* place = ObjectOf(hut.buildPlace)) {
        const IntPoint under = PlacementOf(*place);
        placement = {placement.x + under.x, placement.y + under.y};
    }
    return EnterPointFrom(hut, placement);
}

} // namespace

void LevelMap::FloodFill(Array<uint8_t>& flags, IntPoint start, bool druids)
{
    Fill(*pathMap.Get(), flags, start, druids ? kDruidsReach : kWorkersReach, OwnerIsIdle);
}

// Breadth first, a frontier at a time. Like the route search, it asks of
// each successor whether a unit could walk from there into the cell in hand.
int32_t LevelMap::Fill(PathMap& map, Array<uint8_t>& flags, IntPoint start, uint8_t bit,
                       bool (*ownerIdle)(int32_t owner))
{
    map.ClearSearchFlags();
    NavCell& first = map.CellAt(map.PointToCell(start));
    first.searchFlags |= PathMap::kClosed;
    g_fillFrontier.assign(1, &first);
    int32_t reached = 0;
    while (!g_fillFrontier.empty()) {
        for (NavCell* cell : g_fillFrontier) {
            flags.At(cell->row * PathMap::kColumns + cell->column) |= bit;
            ++reached;
            const int32_t count = PathMap::SuccessorCount(*cell);
            for (int32_t j = 0; j < count; ++j) {
                int32_t cost = 0;
                int32_t ref = -1;
                NavCell* next = map.Neighbour(*cell, flags.begin(), j, cost, ref, false, -1);
                const int32_t owner =
                    j >= 8 ? cell->links[static_cast<size_t>(j - 8)].spline->owner : -1;
                if (next == nullptr && owner != -1 && ownerIdle != nullptr && ownerIdle(owner)) {
                    next = map.Neighbour(*cell, flags.begin(), j, cost, ref, false, owner);
                }
                if (next != nullptr) {
                    next->searchFlags |= PathMap::kClosed;
                    g_fillNext.push_back(next);
                }
            }
        }
        std::swap(g_fillFrontier, g_fillNext);
        g_fillNext.clear();
    }
    return reached;
}

IntPoint LevelMap::HomeEnterPoint(const GameObject& home)
{
    return EnterPointFrom(home, PlacementOf(home));
}

bool LevelMap::FillReach(Array<uint8_t>& flags)
{
    const auto* level = ObjectAs<Level>(gGame->currentLevel);
    const GameObject* home = level != nullptr ? ObjectOf(level->mainBuilding) : nullptr;
    if (home == nullptr) {
        return false;
    }
    for (uint8_t& flag : flags) {
        flag &= static_cast<uint8_t>(~(kWorkersReach | kDruidsReach));
    }
    for (const Handle& handle : level->druidHuts) {
        const auto* hut = ObjectAs<DruidHut>(handle);
        if (hut != nullptr && hut->workProgress < 0.0f) {
            FloodFill(flags, HutEnterPoint(*hut), true);
        }
    }
    FloodFill(flags, HomeEnterPoint(*home), false);
    return true;
}

bool LevelMap::Reaches(const Array<uint8_t>& flags, const GameObject& object) const
{
    const GameObjectEditor* instance = object.instanceDescriptor;
    const ObjectEditor* type = instance != nullptr ? instance->TypeDescriptor : nullptr;
    return type != nullptr && ReachesAs(flags, object, *type);
}

bool LevelMap::ReachesAs(const Array<uint8_t>& flags, const GameObject& object,
                         const ObjectEditor& type) const
{
    const uint8_t bit = object.usesDruids ? kDruidsReach : kWorkersReach;
    for (const DescriptorPoint& enter : type.EnterPoints) {
        const IntPoint at = {static_cast<int32_t>(object.x) + enter.X,
                             static_cast<int32_t>(object.y) + enter.Y};
        if ((flags.At(CellIndexOf(at)) & bit) != 0) {
            return true;
        }
    }
    return false;
}

void LevelMap::RecomputeReach()
{
    if (!FillReach(cellFlags)) {
        return;
    }
    for (const Handle& handle : reachabilityObjects) {
        GameObject& object = *ObjectOf(handle);
        object.reachable = Reaches(cellFlags, object);
    }
}

} // namespace Game
