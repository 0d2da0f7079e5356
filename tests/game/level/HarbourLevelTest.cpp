// Demo level 4, the harbour, on the built content: its pictures and
// placements, the ways of its ships, a walk map whose waters only the
// crossings bridge, its goals, and how it looks.
#include "../support/LevelFixture.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/LevelEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "gui/GUI.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "objects/GameObject.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Game::ObjectAs;
using leveltest::Rgb;

constexpr int32_t kHarbour = 4;
// The main building's door: its placement (30, 170) and its kind's enter point.
constexpr IntPoint kHallDoor{30 + 82, 170 + 242};

// The far edges x1 and y1 are not part of the rectangle. The order is both x values and then both
// y values, not two corners.
struct Rect {
    int32_t x0, x1, y0, y1;
};
// The crossings' cells over the water, as their blocked-cell lists give them:
// points every 10 over each rectangle.
const std::vector<Rect> kPontoon{{290, 338, 404, 444}, {326, 374, 424, 464}, {362, 410, 444, 484}};
// Twelve points across and three down, 36 in all, from 685 to 795 and from 305 to 325.
const std::vector<Rect> kRopeBridge{{685, 805, 305, 335}};
const std::vector<Rect> kLandingStage{{260, 298, 560, 600}};

// One point on each land and one on the landing stage stand for the whole: the tests ask whether a
// walk from the hall gets there.
constexpr IntPoint kWestLand{150, 300};
constexpr IntPoint kMiddleLand{550, 300};
constexpr IntPoint kEastLand{900, 300};
constexpr IntPoint kOnTheStage{280, 580};

// The tests load the level and read it as it is. Crossings are closed and opened in flag arrays of
// the test's own, so the level's map is not changed.
class HarbourLevelTest : public leveltest::LevelFixture {
protected:
    static Game::LevelMap& Map() { return *ObjectAs<Game::LevelMap>(Level().levelMap); }
    static PathMap& Grid() { return *Map().pathMap.Get(); }
    // The one index serves both the grid's cells and the flag arrays, which hold a byte for each
    // cell.
    static int32_t Index(IntPoint point) { return Map().CellIndexOf(point); }

    // Closes or opens the cells under the rectangles. Only the blocked bit changes, so other marks
    // in the byte stay. Points that fall into the same cell do no harm, as setting or clearing the
    // bit twice changes nothing.
    static void SetCells(Array<uint8_t>& flags, const std::vector<Rect>& rects, bool blocked)
    {
        for (const Rect& r : rects) {
            for (int32_t x = r.x0; x < r.x1; x += 10) {
                for (int32_t y = r.y0; y < r.y1; y += 10) {
                    uint8_t& flag = flags.At(Index({x, y}));
                    flag = blocked ? uint8_t(flag | Game::LevelMap::kBlocked)
                                   : uint8_t(flag & ~Game::LevelMap::kBlocked);
                }
            }
        }
    }
    // The cells from which a worker walks home to the hall, over the cells
    // that the flags leave open.
    static Array<uint8_t> Reach(Array<uint8_t> flags)
    {
        // The flags came in by value, so the fill marks a copy. The caller's array stays free of
        // reach marks and can be used again with another crossing opened.
        Game::LevelMap::Fill(Grid(), flags, kHallDoor, Game::LevelMap::kWorkersReach, nullptr);
        return flags;
    }
    // The byte can hold the blocked bit as well, so the reach bit is picked out and the whole
    // value is not compared.
    static bool Reached(const Array<uint8_t>& reach, IntPoint point)
    {
        return (reach.At(Index(point)) & Game::LevelMap::kWorkersReach) != 0;
    }
};

TEST_F(HarbourLevelTest, LoadsItsPicturesHallAndPlacements)
{
    Game::Level& level = LoadLevel(kHarbour);
    EXPECT_TRUE(level.groundImage);
    EXPECT_EQ(level.groundTiles.Count(), 20);
    EXPECT_TRUE(level.waterImage);
    EXPECT_TRUE(level.waterSurface);
    const Game::GameObject* hall = Game::ObjectOf(level.mainBuilding);
    // The checks below go through this pointer, so the test stops here if there is no hall.
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->x, 30.0f);
    EXPECT_EQ(hall->y, 170.0f);

    // The hall, the crossings, the ship place, its ship and the evacuation
    // ship by kind; the trees, the food and the ruin round them.
    struct Placed {
        int32_t x, y, order;
    };
    const std::map<std::string, Placed> expected{{"Objects\\MainBuilding", {30, 170, -1}},
                                                 {"Objects\\Pontoon_30", {290, 404, -1}},
                                                 {"Objects\\RopeBridge_0", {675, 290, -1}},
                                                 {"Objects\\empty_ship_place", {170, 540, 0}},
                                                 {"Objects\\ship_sw_invisible", {300, 550, 0}},
                                                 {"Objects\\evacuate_ship_ne", {300, 900, 0}}};
    std::map<std::string, int32_t> count;
    // This goes through the placements in the level's description, not the objects of the running
    // level. Each kind is counted, but only the listed ones are compared with their place.
    for (int32_t i = 0; i < level.description->Objects.Count(); ++i) {
        const Game::GameObjectEditor& placed = *level.description->Objects.At(i);
        const std::string kind = placed.TypeDescriptor->Name.Chars();
        ++count[kind];
        const auto found = expected.find(kind);
        if (found != expected.end()) {
            EXPECT_EQ(placed.X, found->second.x) << kind;
            EXPECT_EQ(placed.Y, found->second.y) << kind;
            EXPECT_EQ(placed.Order, found->second.order) << kind;
        }
    }
    // A listed kind that is absent is never compared above, so the count finds it here:
    // count[kind] gives 0 for it. A kind placed twice fails too.
    for (const auto& [kind, place] : expected) {
        EXPECT_EQ(count[kind], 1) << kind;
    }
    EXPECT_EQ(count["Objects\\ShuttleStation"] + count["Objects\\cargo_ship_ne"], 0)
        << "the ferry and the cargo ships call in later levels";
    EXPECT_EQ(count["Objects\\bush"], 2);
    EXPECT_EQ(count["Objects\\BuildingPlace"], 1) << "the ruin's place";
    EXPECT_EQ(Log().find("(missing)"), std::string::npos) << "every file of the level is there";
}

TEST_F(HarbourLevelTest, ShipWaysAreFoundByNameWithTheirLengths)
{
    LoadLevel(kHarbour);
    struct Way {
        const char* name;
        std::vector<IntPoint> points;
    };
    // The evacuation ship's way out holds the points of its way in, turned round, so it leaves
    // along the line it came by.
    const std::vector<Way> ways{
        {"ship_path_0", {{300, 550}, {330, 660}, {360, 900}}},
        {"evacuate_ship_path_0", {{300, 900}, {280, 780}, {200, 665}}},
        {"evacuate_ship_path_undock_0", {{200, 665}, {280, 780}, {300, 900}}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const HandleOf<Game::Spline> spline = Map().FindPathObject(String(way.name));
        ASSERT_TRUE(spline);
        // The number of points has to match before the loop, which reads the spline by the indexes
        // of the expected list.
        ASSERT_EQ(spline->points.Count(), static_cast<int32_t>(way.points.size()));
        float chords = 0.0f;
        for (size_t i = 0; i < way.points.size(); ++i) {
            EXPECT_EQ(spline->points.At(int32_t(i)).x, way.points[i].x);
            EXPECT_EQ(spline->points.At(int32_t(i)).y, way.points[i].y);
            if (i > 0) {
                // The straight distances from point to point add up. For ship_path_0 they are
                // about 114.0 and 241.9, together 355.9.
                chords += std::hypot(float(way.points[i].x - way.points[i - 1].x),
                                     float(way.points[i].y - way.points[i - 1].y));
            }
        }
        // A curve through the points is no shorter than its chords.
        EXPECT_GE(spline->length, chords - 0.5f);
        // The curve may be up to a twentieth longer than its chords, so ship_path_0 may measure
        // about 373.7 at most. A longer one would swing wide of its points.
        EXPECT_LE(spline->length, chords * 1.05f);
        EXPECT_FALSE(spline->metadata->Directed);
    }
    EXPECT_FALSE(Map().FindPathObject(String("ship_path_1"))) << "one ship, one way";
    for (const char* gone : {"cargo_ship_path_0", "shuttle_forward_0"}) {
        EXPECT_FALSE(Map().FindPathObject(String(gone))) << gone;
    }
}

TEST_F(HarbourLevelTest, TheWalkMapIsLandAndWaterWithTheCrossingsOpen)
{
    LoadLevel(kHarbour);
    // Land is 1 and water 0 in this map, so a greater value would be a boat crossing, which this
    // level does not have.
    for (const NavCell& cell : Grid().cells) {
        ASSERT_LE(cell.value, 1) << "no boat crossings: " << cell.column << ", " << cell.row;
    }
    // The points lie on both sides of each shore and crossing. The pontoon is open at (330, 420)
    // while the river beside it at (380, 400) stays water, so a crossing opened too wide is
    // noticed.
    const std::map<std::string, std::pair<IntPoint, int>> places{
        {"river", {{350, 250}, 0}},
        {"strait", {{745, 400}, 0}},
        {"sea off the west land", {{270, 600}, 0}},
        {"bay's mouth", {{450, 720}, 0}},
        {"sea below the middle land", {{550, 530}, 0}},
        {"west land down the left edge", {{100, 700}, 1}},
        {"east land down the right edge", {{900, 540}, 1}},
        {"west land", {kWestLand, 1}},
        {"west land's south shore", {{250, 650}, 1}},
        {"middle land", {kMiddleLand, 1}},
        {"east land", {kEastLand, 1}},
        {"pontoon", {{330, 420}, 1}},
        {"river beside the pontoon", {{380, 400}, 0}},
        {"rope bridge", {{745, 320}, 1}},
        {"landing stage", {kOnTheStage, 1}},
    };
    for (const auto& [name, place] : places) {
        const auto& [point, value] = place;
        EXPECT_EQ(Grid().cells[size_t(Index(point))].value, value) << name;
    }
}

// The fill runs from the hall's door with all crossings shut, then with chosen ones open. This
// shows which land each crossing adds, and that the spot to build it from can be reached
// beforehand.
TEST_F(HarbourLevelTest, OnlyTheBuiltCrossingsLeadOffTheWestLand)
{
    LoadLevel(kHarbour);
    Array<uint8_t> closed;
    // Only the crossings are marked as blocked here. The water needs no marks, since Reach hands
    // the fill the grid as well.
    closed.Resize(PathMap::kCellCount);
    for (const std::vector<Rect>* crossing : {&kPontoon, &kRopeBridge, &kLandingStage}) {
        SetCells(closed, *crossing, true);
    }
    Array<uint8_t> reach = Reach(closed);
    EXPECT_TRUE(Reached(reach, kWestLand));
    EXPECT_TRUE(Reached(reach, {250, 650}));
    EXPECT_FALSE(Reached(reach, kMiddleLand)) << "river and crossings closed";
    EXPECT_FALSE(Reached(reach, kEastLand));
    EXPECT_FALSE(Reached(reach, kOnTheStage));
    // The builders have to get here while the pontoon is still shut, or it could never be built
    // and the rest of the level would stay cut off.
    EXPECT_TRUE(Reached(reach, {290 - 10, 404 + 10})) << "the pontoon's builders' spot";
    EXPECT_TRUE(Reached(reach, {170 + 40, 540 + 60})) << "the ship place's";

    Array<uint8_t> pontoon = closed;
    // Only the pontoon opens in this copy; the rope bridge and the landing stage remain shut.
    SetCells(pontoon, kPontoon, false);
    reach = Reach(pontoon);
    EXPECT_TRUE(Reached(reach, kMiddleLand)) << "over the pontoon";
    EXPECT_TRUE(Reached(reach, {675 - 5, 290 + 30})) << "the rope bridge's builders' spot";
    EXPECT_FALSE(Reached(reach, kEastLand)) << "the strait needs the rope bridge";

    // The pontoon is still open in this array, so the rope bridge now adds to it.
    SetCells(pontoon, kRopeBridge, false);
    EXPECT_TRUE(Reached(Reach(pontoon), kEastLand)) << "over both crossings";

    // Starts again from the array with everything shut, so the pontoon opened above does not help
    // the rope bridge here.
    Array<uint8_t> bridge = closed;
    SetCells(bridge, kRopeBridge, false);
    EXPECT_FALSE(Reached(Reach(bridge), kEastLand))
        << "the rope bridge alone starts past the river";

    Array<uint8_t> stage = closed;
    SetCells(stage, kLandingStage, false);
    EXPECT_TRUE(Reached(Reach(stage), kOnTheStage)) << "the south-west ship's builders stand here";
}

TEST_F(HarbourLevelTest, TheGoalsAreTheCrossingsTheShipAndFood)
{
    LoadLevel(kHarbour);
    const Game::GoalsPanel& panel = *ObjectAs<Game::GUI>(Level().hud)->goalsPanel;
    std::map<int32_t, int32_t> goals;
    for (const Handle& entry : panel.items) {
        const auto* goal = ObjectAs<Game::GoalItem>(entry);
        // The panel holds items for kinds the level does not use as well. Their target is 0 and
        // they are left out.
        if (goal->GetTarget() > 0) {
            goals[goal->kind] = goal->GetTarget();
            const WString name = gGame->stringsInfo.GetString(goal->textKey);
            // A name that only repeats its key is no text for the player, so the two must differ.
            EXPECT_NE(std::string(WStringToString(name).Chars()), goal->textKey.Chars())
                << "goal " << goal->kind << " has a name";
        }
    }
    // Food, the rope bridge, the pontoon, the built ship and the slipway.
    EXPECT_EQ(goals, (std::map<int32_t, int32_t>{{3, 25}, {4, 1}, {63, 1}, {69, 1}, {109, 1}}));
}

// Colours are judged by the gap between their channels and not by exact values, so a small change
// of shade passes: water needs its blue more than 40 above its red.
TEST_F(HarbourLevelTest, ShowsGrassSandAndWaterWithTheHall)
{
    LoadLevel(kHarbour);
    Step(3);
    // Points of the level are used as points of the picture. The hall placed at (30, 170)
    // therefore shows its banner at (62, 265).
    const platform::PixelImage frame = Screenshot();
    for (const IntPoint& water : {IntPoint{350, 200}, IntPoint{745, 120}, IntPoint{600, 700}}) {
        const Rgb p = leveltest::Pixel(frame, water.x, water.y);
        EXPECT_GT(p.b, p.r + 40) << "water at " << water.x << ", " << water.y;
    }
    const Rgb grass = leveltest::Pixel(frame, 660, 250);
    EXPECT_GT(grass.g, grass.r + 30) << "grass";
    const Rgb sand = leveltest::Pixel(frame, 414, 140); // the middle land's west shore
    // Red and green both have to stand well above blue, which tells sand from water and from a
    // plain grey.
    EXPECT_GT(sand.r, sand.b + 40) << "sand";
    EXPECT_GT(sand.g, sand.b + 30) << "sand";
    const Rgb banner = leveltest::Pixel(frame, 30 + 32, 170 + 95); // the hall's banner
    EXPECT_GT(banner.r, banner.g + 60) << "the hall stands on the west land";
    EXPECT_GT(banner.r, banner.b + 60) << "the hall stands on the west land";
}

} // namespace
