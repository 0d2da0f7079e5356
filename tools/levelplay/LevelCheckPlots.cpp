// A building bought on a plot is built, mended, worked and pulled down from
// its work points: where none lies in a cell the settlers walk home from,
// its build job waits for good, and every job queued behind it with it.

#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "hud/ShopDialog.h"
#include "tools/levelplay/ExploreView.h"
#include "tools/levelplay/LevelBalance.h"
#include "tools/levelplay/LevelChecks.h"
#include "tools/levelplay/LevelReach.h"
#include "units/navigation/LevelMap.h"

#include <string>
#include <vector>

namespace levelplay {

namespace {

using Game::BuildingObject;
using Game::LevelMap;

std::string PlotName(const Game::GameObject& place)
{
    const Game::GameObjectEditor* placement = place.instanceDescriptor;
    return placement != nullptr
               ? "plot at " + std::to_string(placement->X) + "," + std::to_string(placement->Y)
               : "plot";
}

// Each building the shop sells, put on the plot as a purchase puts it, with
// every way obstacle and what stands on the plot now cleared away.
void CheckPlot(const Game::Level& level, const LevelMap& map, const Handle& place,
               std::vector<Handle> takenAway, LevelReach& reach, LevelProblems& problems)
{
    if (const BuildingObject* standing = BuildingStandingOn(level, place.Index())) {
        takenAway.push_back(Handle(standing->ownIndex));
    }
    Game::ShopDialog::LookAtOfferedBuildings([&](BuildingObject& building) {
        building.buildPlace = place;
        building.UpdateBounds();
        reach.WorkWith(takenAway, Handle(building.ownIndex));
        // Its work points as the units' planning places them, from the
        // building's position.
        if (!map.ReachesAs(reach.Flags(), building, *building.typeDescriptor)) {
            problems.Report(PlotName(*Game::ObjectOf(place)) + ": \"" +
                            CostRowName(building.actionInfo) +
                            "\" has no work point the settlers reach");
        }
    });
}

} // namespace

void CheckPlots(Game::Level& level, LevelProblems& problems)
{
    const auto* map = Game::ObjectAs<LevelMap>(level.levelMap);
    if (map == nullptr || !map->pathMap) {
        return;
    }
    // A made building's effects join the level for a moment: the plots are
    // gathered first.
    std::vector<Handle> places;
    for (const Handle& handle : level.objects) {
        if (Game::ObjectAs<Game::BuildPlace>(handle) != nullptr) {
            places.push_back(handle);
        }
    }
    const std::vector<Handle> obstacles = WayObstacles(level);
    const FerriesMended ferries(level);
    LevelReach reach(level);
    for (const Handle& place : places) {
        CheckPlot(level, *map, place, obstacles, reach, problems);
    }
}

} // namespace levelplay
