// The level's walk grid on level 1's real map: blocked cells, who reaches
// what from the homes, route requests of units on foot and on a path, open
// and closed paths, and the route planning of tasks against it.
#include "../../support/LevelFixture.h"

#include "buildings/DruidHut.h"
#include "buildings/MainBuilding.h"
#include "buildings/ShuttleStation.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "metadata/wrappers/LevelMap.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/Spline.h"
#include "units/people/Human.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Game::ObjectAs;

// Level paths, each of two points: on ground, over to the pond's shut-in
// island, a numbered series with a gap, and a ship's way to the island.
const char* const kWalkGridPaths = R"(
  <field name="LevelMap"><list name="Splines">
    <field><simplefield name="Name" value="plank_path"/>
      <simplelist name="Points"><simplefield value="780; 560"/><simplefield value="834; 560"/>
        <simplefield value="888; 560"/></simplelist></field>
    <field><simplefield name="Name" value="island_path"/>
      <simplelist name="Points"><simplefield value="240; 520"/>
        <simplefield value="240; 620"/></simplelist></field>
    <field><simplefield name="Name" value="ferry_0"/>
      <simplelist name="Points"><simplefield value="100; 100"/>
        <simplefield value="150; 100"/></simplelist></field>
    <field><simplefield name="Name" value="ferry_1"/>
      <simplelist name="Points"><simplefield value="100; 150"/>
        <simplefield value="150; 150"/></simplelist></field>
    <field><simplefield name="Name" value="ferry_3"/>
      <simplelist name="Points"><simplefield value="100; 200"/>
        <simplefield value="150; 200"/></simplelist></field>
    <field><simplefield name="Name" value="air_ship_path_0"/>
      <simplelist name="Points"><simplefield value="250; 520"/>
        <simplefield value="250; 620"/></simplelist></field>
  </list></field>)";

constexpr IntPoint kOnGround = {600, 300};
constexpr IntPoint kOnIsland = {240, 620};

class WalkGridTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        WriteLevelMetadata(1, kWalkGridPaths);
        // The demo level's own objects would stand in the way.
        WriteLevel(1, "");
        LoadLevel(1);
        plain.UsedPoints.Resize(1);
        plain.EnterPoints.Add({0, 0, 2});
    }

    static Game::LevelMap& Grid() { return *ObjectAs<Game::LevelMap>(Level().levelMap); }
    static bool Has(IntPoint point, uint8_t bit)
    {
        return (Grid().cellFlags.At(Grid().CellIndexOf(point)) & bit) != 0;
    }

    // An object of the given class placed at the point, joined to the level.
    template <class T> HandleOf<T> Place(IntPoint at, Game::ObjectEditor& type)
    {
        placements.push_back(std::make_unique<Game::GameObjectEditor>());
        Game::GameObjectEditor& placement = *placements.back();
        placement.TypeDescriptor = &type;
        placement.X = at.x;
        placement.Y = at.y;
        HandleOf<T> object = New<T>();
        object->x = static_cast<float>(at.x);
        object->y = static_cast<float>(at.y);
        object->instanceDescriptor = &placement;
        object->typeDescriptor = &type;
        if (auto* target = ObjectAs<Game::MapObject>(object)) {
            target->workerSlots.Resize(type.EnterPoints.Count());
        }
        Level().RegisterObject(object);
        Level().AddObject(object);
        return object;
    }
    HandleOf<Game::Human> Walker(IntPoint at) { return Place<Game::Human>(at, unitType); }
    // The hall, its units coming out at its placement.
    void PlaceHall() { Place<Game::MainBuilding>({512, 470}, hallType); }

    Game::ObjectEditor plain;
    Game::MainBuildingEditor hallType;
    Game::ObjectEditor unitType;
    std::vector<std::unique_ptr<Game::GameObjectEditor>> placements;
};

TEST_F(WalkGridTest, ABlockerBlocksTheCellsOfItsPointsOnly)
{
    const struct {
        IntPoint at;
        std::vector<IntPoint> points;
        int32_t set;
        std::vector<int32_t> blocked;
    } cases[] = {
        {{100, 100}, {{0, 0}, {30, 0}}, 0, {9 * 102 + 9, 9 * 102 + 12}},
        {{0, 0}, {{-5, 15}, {-12, 15}, {1030, 15}}, 0, {1 * 102 + 0}},
        {{100, 100}, {{0, 0}}, 1, {}},
    };
    for (const auto& c : cases) {
        Game::ObjectEditor type;
        type.UsedPoints.Resize(1);
        for (IntPoint point : c.points) {
            type.UsedPoints.At(0).Add(point);
        }
        Game::GameObjectEditor placement;
        placement.TypeDescriptor = &type;
        const HandleOf<Game::GameObject> blocker = New<Game::GameObject>();
        blocker->x = static_cast<float>(c.at.x);
        blocker->y = static_cast<float>(c.at.y);
        blocker->instanceDescriptor = &placement;
        blocker->outlineIndex = c.set;
        Array<uint8_t> flags;
        flags.Resize(PathMap::kCellCount);
        flags.At(5) = 7;
        Array<Handle> blockers;
        blockers.Add(blocker);
        Grid().SetBlockedCells(flags, blockers);
        std::vector<int32_t> blocked;
        for (int32_t i = 0; i < flags.Count(); ++i) {
            if ((flags.At(i) & 1) != 0) {
                blocked.push_back(i);
            }
        }
        EXPECT_EQ(blocked, c.blocked);
        EXPECT_EQ(flags.At(5), 6) << "the other bits stay";
    }
}

TEST_F(WalkGridTest, TheHallsUnitsReachTheGroundButNotTheIslandNorDruidWork)
{
    plain.NeedsReachability = true;
    const auto ground = Place<Game::MapObject>(kOnGround, plain);
    const auto island = Place<Game::MapObject>(kOnIsland, plain);
    const auto magic = Place<Game::MapObject>({620, 300}, plain);
    magic->usesDruids = true;
    Grid().SetPathEnabled(String("island_path"), false);
    Grid().Refresh(true, false);
    EXPECT_FALSE(ground->reachable) << "no hall: nothing is recomputed";

    PlaceHall();
    Grid().Refresh(true, false);
    EXPECT_TRUE(ground->reachable);
    EXPECT_FALSE(island->reachable);
    EXPECT_FALSE(magic->reachable) << "no druid hut";
    EXPECT_TRUE(Has({900, 700}, Game::LevelMap::kWorkersReach))
        << "over the bridge's deck, open without a bridge";
    EXPECT_FALSE(Has(kOnIsland, Game::LevelMap::kWorkersReach));

    // The island path, reserved for a unit, is open while that unit is idle.
    Grid().SetPathEnabled(String("island_path"), true);
    const auto owner = Walker({700, 300});
    Grid().FindPathObject(String("island_path"))->owner = owner.Index();
    owner->busy = true;
    Grid().Refresh(true, false);
    EXPECT_FALSE(island->reachable);
    owner->busy = false;
    Grid().Refresh(true, false);
    EXPECT_TRUE(island->reachable);
}

TEST_F(WalkGridTest, ClosedPathsStayClosedWhenTheListIsMadeAnew)
{
    Game::LevelMap& grid = Grid();
    const String name("island_path");
    grid.SetPathEnabled(name, false);
    EXPECT_EQ(grid.FindPathObject(name)->enabled, 0);
    grid.metadata->record->Splines.Revision += 1;
    grid.SyncSplineLinks();
    EXPECT_EQ(grid.FindPathObject(name)->enabled, 0) << "closed again";

    grid.SetPathEnabled(name, true);
    EXPECT_EQ(grid.closedPaths.Count(), 0);
    grid.metadata->record->Splines.Revision += 1;
    grid.SyncSplineLinks();
    EXPECT_EQ(grid.FindPathObject(name)->enabled, 1);

    // A name no path has changes nothing, not even the blocked cells.
    Game::ObjectEditor wall;
    wall.UsedPoints.Resize(1);
    wall.UsedPoints.At(0).Add({0, 0});
    Place<Game::GameObject>({300, 300}, wall);
    grid.SetPathEnabled(String("no_such_path"), false);
    EXPECT_FALSE(Has({300, 300}, Game::LevelMap::kBlocked));
    EXPECT_EQ(grid.closedPaths.Count(), 0);
    grid.Refresh(false, false);
    EXPECT_TRUE(Has({300, 300}, Game::LevelMap::kBlocked));
}

TEST_F(WalkGridTest, PathSeriesStopAtTheFirstMissingNumber)
{
    Array<Handle> series;
    Grid().FindPathObjectSeries(String("ferry"), series);
    ASSERT_EQ(series.Count(), 2);
    EXPECT_EQ(series.At(0), Grid().GetSpline(2));
    EXPECT_EQ(series.At(1), Grid().GetSpline(3));
    Grid().FindPathObjectSeries(String(""), series);
    EXPECT_EQ(series.Count(), 2);
    EXPECT_FALSE(Grid().FindPathObject(String("ferry")));
}

TEST_F(WalkGridTest, RouteLengthsCountPathsByTheirLength)
{
    Array<RoutePoint> route;
    route.Add({0, 0, 1, -1});
    route.Add({100, 0, 1, 10002});
    route.Add({100, 40, 1, -1});
    EXPECT_FLOAT_EQ(Grid().RouteLength(route), 50.0f + 40.0f);
}

TEST_F(WalkGridTest, RoutesForUnitsOnFootAndOnAPath)
{
    const auto unit = Walker({300, 300});
    Array<RoutePoint> route;
    ASSERT_TRUE(Grid().FindRoute(unit, {302, 303}, route, false));
    EXPECT_EQ(route.Count(), 1);
    EXPECT_EQ(route.At(0), (RoutePoint{302, 303, 1, -1}));
    ASSERT_TRUE(Grid().FindRoute(unit, kOnIsland, route, false)) << "over the island path";
    EXPECT_EQ(route.At(route.Count() - 2).splineRef, 1);
    Grid().SetPathEnabled(String("island_path"), false);
    EXPECT_FALSE(Grid().FindRoute(unit, kOnIsland, route, false)) << "not on the air ship's way";
    EXPECT_EQ(route.Count(), 0);

    // Half-way along the plank path with the target beside its first point:
    // the unit turns back.
    const HandleOf<Game::Spline> plank = Grid().FindPathObject(String("plank_path"));
    unit->currentSpline = plank;
    unit->splineRef = 0;
    unit->splineKind = 6;
    unit->splineDistance = plank->length / 2.0f;
    ASSERT_TRUE(Grid().FindRoute(unit, {760, 548}, route, false));
    EXPECT_EQ(route.At(0), (RoutePoint{780, 560, 6, 10000}));
    ASSERT_TRUE(Grid().FindRoute(unit, {900, 572}, route, false));
    EXPECT_EQ(route.At(0), (RoutePoint{888, 560, 6, 0})) << "goes on";
}

} // namespace
