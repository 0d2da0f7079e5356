// The route preview of an unreachable map object on level 1 with every cell
// open: the trail from the main building, red from the first road obstacle
// on the way, the obstacles' blinks and the walk map's cells afterwards.
#include "MapObjectLevel.h"

#include "buildings/BoatStation.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "hud/ArrowIcon.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/PathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace mapobjecttest {
namespace {

class RoutePreviewTest : public MapObjectLevel {
protected:
    void SetUp() override
    {
        MapObjectLevel::SetUp();
        OpenWalkMap();
        // The trail runs between worker points: no kind here has an enter point.
        kind.EnterPoints.Clear();
        homeKind.WorkerPoints.Add({});
        wall.TypeDescriptor = &wallKind;
        wallKind.UsedPoints.Resize(1);
        for (int dy = -100; dy <= 100; dy += 5) {
            wallKind.UsedPoints.At(0).Add(IntPoint{0, dy});
        }
    }

    // The main building's first work point stands at (100, 400).
    void AddHome()
    {
        home.X = 100;
        home.Y = 400;
        HandleOf<Game::MainBuilding> building = AddWorkers(1);
        building->instanceDescriptor = &home;
        building->typeDescriptor = &homeKind;
    }

    // A road obstacle of class T whose wall crosses the row y 400 at x.
    template <class T, class... Args> HandleOf<T> AddWall(float x, Args... args)
    {
        HandleOf<T> rock = Place(New<T>(args...), {x, 400.0f, 10.0f, 10.0f});
        rock->roadObstacle = true;
        rock->instanceDescriptor = &wall;
        return rock;
    }

    static std::vector<Game::PathObject*> Trails() { return ObjectsOf<Game::PathObject>(); }

    // A hut placed at (placeX, 300) whose druid stands at (druidX, 400).
    HandleOf<Game::DruidHut> AddHutAt(float druidX, int placeX, bool busy)
    {
        HandleOf<Game::DruidHut> hut = AddHut();
        auto* druid = Game::ObjectAs<Game::Druid>(hut->druid);
        druid->x = druidX;
        druid->y = 400.0f;
        druid->busy = busy;
        auto* place = new Game::GameObjectEditor();
        place->X = placeX;
        place->Y = 300;
        placements.emplace_back(place);
        hut->instanceDescriptor = place;
        hut->typeDescriptor = &homeKind;
        return hut;
    }

    Game::ObjectEditor homeKind;
    Game::ObjectEditor wallKind;
    Game::GameObjectEditor home;
    Game::GameObjectEditor wall;
    std::vector<std::unique_ptr<Game::GameObjectEditor>> placements;
};

TEST_F(RoutePreviewTest, TheTrailTurnsRedAtTheFirstObstacleAndEveryCrossedOneBlinks)
{
    AddHome();
    HandleOf<Clickable> target = Put<Clickable>({800.0f, 400.0f, 10.0f, 10.0f});
    HandleOf<Clickable> near = AddWall<Clickable>(400.0f);
    HandleOf<Game::BoatStation> station = AddWall<Game::BoatStation>(
        600.0f, Game::BoatStationEditor::GetOrCreate(String("Objects\\Boat_station_0")));
    // A cell no registered object blocks: the preview must not open it.
    Map().cellFlags.At(Map().CellIndexOf({900, 900})) |= Game::LevelMap::kBlocked;
    const Array<uint8_t> liveCells = Map().cellFlags;
    target->UpdateRoutePreview();
    EXPECT_TRUE(std::equal(liveCells.begin(), liveCells.end(), Map().cellFlags.begin()))
        << "the search runs on the preview's own cells";

    EXPECT_TRUE(Shown(target->noPathPopUp));
    ASSERT_EQ(Trails().size(), 1u);
    const Game::PathObject& trail = *Trails().front();
    ASSERT_LT(trail.splitIndex, trail.dots.Count());
    const float splitX = trail.dots.At(trail.splitIndex)->x;
    EXPECT_NEAR(splitX, 400.0f, 20.0f) << "red from the nearer obstacle";
    EXPECT_NEAR(trail.dots.At(0)->x, 100.0f, 1.0f) << "from the main building's work point";
    Step(1);
    for (int32_t i = 0; i < trail.dots.Count(); ++i) {
        EXPECT_EQ(trail.dots.At(i)->isRed, i >= trail.splitIndex ? 1 : 0) << i;
    }
    EXPECT_TRUE(near->attentionRising);
    EXPECT_TRUE(station->attentionRising);
    EXPECT_TRUE(station->hintArrow->shown);
    EXPECT_FALSE(target->attentionRising) << "only obstacles on the way blink";
}

TEST_F(RoutePreviewTest, AClearWayIsGreenAndNoMainBuildingShowsOnlyThePopUp)
{
    HandleOf<Clickable> target = Put<Clickable>({800.0f, 400.0f, 10.0f, 10.0f});
    target->UpdateRoutePreview();
    EXPECT_TRUE(Shown(target->noPathPopUp));
    EXPECT_TRUE(Trails().empty());

    AddHome();
    target->UpdateRoutePreview();
    ASSERT_EQ(Trails().size(), 1u);
    EXPECT_EQ(Trails().front()->splitIndex, Game::PathObject::kNoSplit);
}

TEST_F(RoutePreviewTest, ADruidObjectStartsAtTheHutWhoseDruidIsNearestAndAnEmptyHutStopsAll)
{
    AddHome();
    HandleOf<Clickable> target = Put<Clickable>({800.0f, 400.0f, 10.0f, 10.0f});
    target->usesDruids = true;
    AddHutAt(200.0f, 200, false);
    AddHutAt(700.0f, 700, false);
    AddHutAt(790.0f, 750, true);
    target->UpdateRoutePreview();
    ASSERT_EQ(Trails().size(), 1u);
    EXPECT_NEAR(Trails().front()->dots.At(0)->x, 700.0f, 1.0f) << "the nearer free druid";

    // With every druid busy every hut is searched, and the empty one comes first.
    for (const Handle& hut : Level().druidHuts) {
        Game::ObjectAs<Game::Druid>(Game::ObjectAs<Game::DruidHut>(hut)->druid)->busy = true;
    }
    Level().druidHuts.InsertAt(0, New<Game::DruidHut>());
    target->noPathPopUp->open = false;
    target->UpdateRoutePreview();
    EXPECT_EQ(Trails().size(), 1u) << "a hut without a druid ends the search";
    EXPECT_FALSE(Shown(target->noPathPopUp));
}

TEST_F(RoutePreviewTest, ADruidWithoutAnyRouteMeasuresNothingAndWins)
{
    AddHome();
    HandleOf<Clickable> target = Put<Clickable>({800.0f, 400.0f, 10.0f, 10.0f});
    target->usesDruids = true;
    const HandleOf<Game::DruidHut> walledIn = AddHutAt(200.0f, 200, false);
    AddHutAt(700.0f, 700, false);
    // A ring of blocked cells two cells wide round the far druid's foot.
    const Game::GameObject& druid = *Game::ObjectOf(walledIn->druid);
    const FloatPoint hot = druid.GetHotSpot();
    const IntPoint foot = Map().pathMap->PointToCell(
        {static_cast<int32_t>(druid.x + hot.x), static_cast<int32_t>(druid.y + hot.y)});
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            if (std::max(std::abs(dx), std::abs(dy)) >= 3) {
                Map().cellFlags.At((foot.y + dy) * PathMap::kColumns + foot.x + dx) |=
                    Game::LevelMap::kBlocked;
            }
        }
    }
    float length = -1.0f;
    ASSERT_FALSE(Game::Level::MeasureRoute(walledIn->druid, {800, 400}, length));
    EXPECT_EQ(length, 0.0f);

    target->UpdateRoutePreview();
    ASSERT_EQ(Trails().size(), 1u);
    EXPECT_NEAR(Trails().front()->dots.At(0)->x, 200.0f, 1.0f) << "the druid with no route";
}

} // namespace
} // namespace mapobjecttest
