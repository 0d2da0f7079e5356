// Route planning of tasks on level 1's map: the work point chosen (ties, a
// fixed point, the fall-back past slots and reach, points off the grid), the
// reservations, a step that moves once a refresh opens its way, and a ferry
// claim whose refresh waits for the planning to end.
#include "../../support/LevelFixture.h"

#include "buildings/MainBuilding.h"
#include "buildings/ShuttleStation.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/Spline.h"
#include "units/people/Human.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Game::ObjectAs;

class TaskPlanTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        WriteLevelMetadata(1, R"(<field name="LevelMap"><list name="Splines">
            <field><simplefield name="Name" value="ferry_there"/>
              <simplelist name="Points"><simplefield value="240; 520"/>
                <simplefield value="240; 620"/></simplelist></field>
          </list></field>)");
        LoadLevel(1);
    }

    static Game::LevelMap& Grid() { return *ObjectAs<Game::LevelMap>(Level().levelMap); }

    template <class T> HandleOf<T> Place(IntPoint at, Game::ObjectEditor& type)
    {
        placements.push_back(std::make_unique<Game::GameObjectEditor>());
        placements.back()->TypeDescriptor = &type;
        placements.back()->X = at.x;
        placements.back()->Y = at.y;
        HandleOf<T> object = New<T>();
        object->x = static_cast<float>(at.x);
        object->y = static_cast<float>(at.y);
        object->instanceDescriptor = placements.back().get();
        object->typeDescriptor = &type;
        Level().RegisterObject(object);
        Level().AddObject(object);
        return object;
    }
    // A target at (500, 300) whose enter points lie at these offsets, and
    // its worker points too unless told otherwise.
    HandleOf<Game::MapObject> Target(std::initializer_list<Game::DescriptorPoint> points,
                                     bool workerPoints = true)
    {
        types.push_back(std::make_unique<Game::ObjectEditor>());
        for (const Game::DescriptorPoint& point : points) {
            types.back()->EnterPoints.Add(point);
            if (workerPoints) {
                types.back()->WorkerPoints.Add(point);
            }
        }
        return Place<Game::MapObject>({500, 300}, *types.back());
    }
    HandleOf<Game::Task> Plan(const HandleOf<Game::Human>& unit, const Handle& target,
                              int32_t workPoint = -1)
    {
        HandleOf<Game::Task> task = New<Game::Task>(unit, target, workPoint);
        task->PlanRoute();
        return task;
    }

    Game::ObjectEditor unitType;
    std::vector<std::unique_ptr<Game::ObjectEditor>> types;
    std::vector<std::unique_ptr<Game::GameObjectEditor>> placements;
};

TEST_F(TaskPlanTest, TheNearestWorkPointWinsTiesKeepTheEarlierAndAFixedOneStays)
{
    const auto unit = Place<Game::Human>({300, 300}, unitType);
    // Nothing is reached without a hall: every point is planned by fall-back.
    const auto target = Target({{100, 0, 1}, {-100, 0, 6}, {-100, 0, 7}, {0, -100, 0}});
    const HandleOf<Game::Task> task = Plan(unit, target);
    EXPECT_EQ(task->workPoint, 1);
    EXPECT_EQ(task->facing, 6);
    ASSERT_GT(task->route.Count(), 0);
    // The unit's foot, not its corner, ends on the point.
    const FloatPoint foot = unit->GetHotSpot();
    EXPECT_EQ(task->route.At(task->route.Count() - 1),
              (RoutePoint{400 - static_cast<int32_t>(foot.x), 300 - static_cast<int32_t>(foot.y), 1,
                          -1}));
    EXPECT_TRUE(target->workerSlots.At(1));

    EXPECT_EQ(Plan(unit, target, 0)->workPoint, 0) << "a fixed point is kept";
    EXPECT_EQ(Plan(unit, target, 3)->facing, 0);
}

TEST_F(TaskPlanTest, PointsOffTheGridOrOutsideTheListAreNeverWrapped)
{
    Game::MainBuildingEditor hallType;
    Place<Game::MainBuilding>({512, 470}, hallType);
    Grid().Refresh(true, false);
    const auto unit = Place<Game::Human>({1000, 150}, unitType);
    ASSERT_TRUE(Level().mainBuilding);
    // Past the right edge, the nearer point would wrap into the next row's
    // first cell, which the hall's units reach.
    const auto target = Target({{530, 10, 1}, {-100, 0, 6}});
    ASSERT_NE(Grid().cellFlags.At(32 * PathMap::kColumns) & Game::LevelMap::kWorkersReach, 0);
    for (const IntPoint reached : {IntPoint{400, 300}, IntPoint{1000, 150}}) {
        ASSERT_NE(Grid().cellFlags.At(Grid().CellIndexOf(reached)) & Game::LevelMap::kWorkersReach,
                  0);
    }
    const HandleOf<Game::Task> task = Plan(unit, target);
    EXPECT_EQ(task->workPoint, 1);
    EXPECT_FALSE(target->workerSlots.At(0));

    target->workerSlots.At(1) = false;
    const HandleOf<Game::Task> beyond = Plan(unit, target, 5);
    EXPECT_EQ(beyond->workPoint, 1) << "planned as if none were fixed";
    EXPECT_NE(Log().find("work point 5"), std::string::npos);
}

// Units walk to enter points; the worker points only give the slots. An
// enter point without a slot is planned but never reserved, so a second
// unit takes it as well; worker points alone give slots and no way there.
TEST_F(TaskPlanTest, EnterPointsAreWalkedToAndWorkerPointsGiveTheSlots)
{
    const auto unit = Place<Game::Human>({300, 300}, unitType);
    const auto entered = Target({{-100, 0, 6}, {100, 0, 2}}, false);
    EXPECT_EQ(entered->workerSlots.Count(), 0);
    EXPECT_EQ(Plan(unit, entered)->workPoint, 0);
    const HandleOf<Game::Task> second = Plan(unit, entered);
    EXPECT_EQ(second->workPoint, 0) << "not reserved by the first";
    EXPECT_GT(second->route.Count(), 0);

    types.push_back(std::make_unique<Game::ObjectEditor>());
    types.back()->WorkerPoints.Add({-100, 0, 6});
    const auto worked = Place<Game::MapObject>({500, 300}, *types.back());
    EXPECT_EQ(worked->workerSlots.Count(), 1);
    const HandleOf<Game::Task> task = Plan(unit, worked);
    EXPECT_EQ(task->workPoint, -1);
    EXPECT_EQ(task->route.Count(), 0);
    EXPECT_FALSE(worked->workerSlots.At(0));
}

TEST_F(TaskPlanTest, HomesAreNeverReserved)
{
    Game::MainBuildingEditor hallType;
    hallType.EnterPoints.Add({0, 20, 4});
    const auto hall = Place<Game::MainBuilding>({512, 470}, hallType);
    hall->workerSlots.Resize(1);
    const auto unit = Place<Game::Human>({300, 300}, unitType);
    const HandleOf<Game::Task> task = Plan(unit, hall);
    EXPECT_EQ(task->workPoint, 0);
    EXPECT_FALSE(hall->workerSlots.At(0));
}

TEST_F(TaskPlanTest, AStepWithoutAWayMovesOnceARefreshOpensOne)
{
    const auto unit = Place<Game::Human>({300, 300}, unitType);
    const auto target = Target({{-260, 320, 4}}); // on the island
    Grid().SetPathEnabled(String("ferry_there"), false);
    unit->NewTask();
    unit->AddStep(target, String("move"));
    unit->SubmitTask();
    Step(3);
    EXPECT_EQ(unit->x, 300.0f) << "no way yet";
    EXPECT_EQ(unit->y, 300.0f);

    Grid().SetPathEnabled(String("ferry_there"), true);
    Step(3);
    EXPECT_NE(unit->x, 300.0f) << "re-planned by the refresh";
}

TEST_F(TaskPlanTest, AFerryClaimDuringPlanningRefreshesOnceItEnds)
{
    Game::MainBuildingEditor hallType;
    Place<Game::MainBuilding>({512, 470}, hallType);
    types.push_back(std::make_unique<Game::ShuttleStationEditor>());
    types.back()->Variant = 1;
    placements.push_back(std::make_unique<Game::GameObjectEditor>());
    placements.back()->TypeDescriptor = types.back().get();
    placements.back()->X = 200;
    placements.back()->Y = 500;
    const HandleOf<Game::ShuttleStation> station =
        New<Game::ShuttleStation>(types.back().get(), placements.back().get());
    Level().AddObject(station);
    station->forwardPathName = String("ferry_there");
    station->backPathName = String("ferry_back");
    Grid().SetPathEnabled(String("ferry_there"), false);
    const auto unit = Place<Game::Human>({300, 300}, unitType);
    Game::ObjectEditor islandType;
    islandType.EnterPoints.Add({0, 0, 4});
    islandType.NeedsReachability = true;
    const auto island = Place<Game::MapObject>({240, 620}, islandType);
    Grid().Refresh(true, false);
    ASSERT_FALSE(island->reachable);

    // The way over is open to the unit alone for this planning (the closed
    // path is planned as taken, the station then claimed).
    Grid().FindPathObject(String("ferry_there"))->enabled = 1;
    const HandleOf<Game::Task> task = New<Game::Task>(unit, island);
    Grid().RegisterTask(task);
    task->PlanRoute();
    EXPECT_EQ(station->passenger, unit);
    ASSERT_GT(task->route.Count(), 0) << "the route survives the refresh";
    EXPECT_TRUE(island->reachable) << "the refresh ran after the planning";
    EXPECT_EQ(Grid().FindPathObject(String("ferry_there"))->owner, unit.Index());
    Grid().UnregisterTask(task);
}

} // namespace
