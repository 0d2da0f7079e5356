// A loaded level running: its clock, the start of its tutorial and sound, the
// water, the end-of-level switch, the resource goals, its registrations and
// link passes, and what it draws.
#include "../support/LevelFixture.h"

#include "buildings/BuildPlace.h"
#include "buildings/MainBuilding.h"
#include "buildings/Tree.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/AmbientSoundManager.h"
#include "environment/WaterSurface.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/ShadowMap.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "gamedata/LevelInfo.h"
#include "gamedata/LevelsInfo.h"
#include "gamedata/Player.h"
#include "gui/GUI.h"
#include "hud/ExpirienceManager.h"
#include "hud/GoalAdvancers.h"
#include "hud/GoalsPanel.h"
#include "hud/LevelCompletedManager.h"
#include "hud/TutorialManager.h"
#include "npcs/QuestFlowers.h"
#include "objects/MapObject.h"
#include "obstacles/RoadObstacle.h"
#include "obstacles/SuperSpiderNest.h"
#include "units/navigation/LevelMap.h"
#include "units/tasks/GlobalTaskManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Game::ObjectAs;
using leveltest::LevelFixture;
using leveltest::Near;
using leveltest::Pixel;
using leveltest::Rgb;

class LevelRunTest : public LevelFixture {
protected:
    // Looked up on each call, so it belongs to the level loaded at that time. A reference kept
    // from it must be taken again after another load.
    Game::GUI& Hud() { return *ObjectAs<Game::GUI>(Level().hud); }
    Game::TimePanel& Clock() { return *Hud().goalsPanel->timePanel; }
};

TEST_F(LevelRunTest, TheClockPassesTheLimitByLessThanAStepThenSettles)
{
    Game::Level& level = LoadLevel(1);
    // One step adds 0.017 s, so 9.99 becomes 10.007, past the limit of 10. The next step sets the
    // clock to the limit itself.
    Clock().timeLimit = 10.0f;
    level.elapsed = 9.99f;
    Step();
    EXPECT_FLOAT_EQ(level.elapsed, 10.007f);
    Step();
    EXPECT_FLOAT_EQ(level.elapsed, 10.0f);

    level.elapsed = 1.0f;
    // Each flag is set alone for one step and cleared again. The time is checked once after them
    // and the frozen clock, since one flag that failed to hold would already have added 0.017.
    for (bool* hold : {&level.paused, &level.clockStopped, &level.completed}) {
        *hold = true;
        Step();
        *hold = false;
    }
    level.clockRunning = false;
    Step();
    EXPECT_FLOAT_EQ(level.elapsed, 1.0f) << "paused, held, completed or frozen";
    level.clockRunning = true;
    // A negative time is brought to exactly 0 in one step, not advanced to -0.983.
    level.elapsed = -1.0f;
    Step();
    EXPECT_EQ(level.elapsed, 0.0f);
}

TEST_F(LevelRunTest, ThePausedLevelStillStartsItsTutorialAndSoundAndMovesItsWater)
{
    // Must be set before the load for the tutorial to play in this test.
    playTutorial = true;
    Game::Level& level = LoadLevel(1);
    auto* tips = ObjectAs<Game::TutorialManager>(level.tutorial);
    // A distant limit keeps the clock from ending the level's time during the 31 steps.
    Clock().timeLimit = 100.0f;
    Step();
    EXPECT_EQ(tips->queue.Count(), 0);
    Step();
    EXPECT_GT(tips->queue.Count(), 0) << "on the second update";
    level.paused = true;
    const float stepClock = level.waterSurface->stepClock;
    // With the two steps above this makes 30 updates. The age an update sees is that of the steps
    // before it: 29 x 0.017 = 0.493, then 30 x 0.017 = 0.510, with the half second in between.
    Step(28);
    EXPECT_FALSE(level.startSoundPlayed) << "30 steps: 0.493 s old at the last one";
    Step();
    EXPECT_TRUE(level.startSoundPlayed) << "0.510 s old";
    // The water's time goes on through the pause and counts all 31 steps. It is a long sum of
    // rounded parts, hence the float comparison.
    EXPECT_FLOAT_EQ(level.waterTime, 31 * 0.017f);
    EXPECT_EQ(level.waterSurface->stepClock, stepClock) << "the surface stands while paused";
    // The level's own clock counted only the two steps before the pause. Doubling a float is
    // exact, so this can be compared without tolerance.
    EXPECT_EQ(level.elapsed, 2 * 0.017f);
}

TEST_F(LevelRunTest, ACompletedLevelStartsItsEndOnce)
{
    Game::Level& level = LoadLevel(1);
    level.completed = true;
    Step();
    // The handle is kept to show that the second update finds the manager already there and does
    // not put a new one in its place.
    const Handle end = level.completedManager;
    ASSERT_NE(ObjectAs<Game::LevelCompletedManager>(end), nullptr);
    EXPECT_TRUE(ObjectAs<Game::LevelCompletedManager>(end)->started);
    Step();
    EXPECT_EQ(level.completedManager, end);
    EXPECT_EQ(ObjectsOf<Game::LevelCompletedManager>().size(), 1u);
}

TEST_F(LevelRunTest, ResourceGoalsFollowTheCountersUpAndDown)
{
    LoadLevel(1);
    Game::GUI& hud = Hud();
    Game::GoalItem& wood = *hud.goalsPanel->GetGoal(0);
    // A target above both amounts keeps the goal open while it follows the counter.
    wood.ownTarget = 100;
    hud.wood->base = 20;
    // The amount is the base plus the end value of the running change: 20 + 30 = 50, at once,
    // however far the number on the screen has got. With 25 the goal goes back to 45.
    hud.wood->delta.end = 30.0f;
    Step();
    EXPECT_EQ(wood.current, 50) << "the amount, not the eased number shown";
    hud.wood->delta.end = 25.0f;
    Step();
    EXPECT_EQ(wood.current, 45);
}

TEST_F(LevelRunTest, ReloadedSettingsResetTheCurrentLevelsHud)
{
    LoadLevel(1);
    Game::GUI& hud = Hud();
    // Two values no start row is expected to hold, so that a reset is seen. They are compared with
    // the row as it reads after the settings have been loaded again.
    hud.food->base = 9999;
    hud.wood->base = 9999;
    gGame->LoadSettings();
    EXPECT_EQ(hud.food->base, Game::Level::CurrentRow().FoodStart);
    EXPECT_EQ(hud.wood->base, Game::Level::CurrentRow().WoodStart);
}

TEST_F(LevelRunTest, WaveSourcesInsideTheGridHitAboutOneStepInFive)
{
    // One source lies inside the grid and one far to the left of it, so a write by the second
    // would show as an extra cell.
    WriteLevelMetadata(1, R"(<field name="Water"><list name="WaveSources">
        <field><simplefield name="Position" value="512; 300"/></field>
        <field><simplefield name="Position" value="-2000; 300"/></field>
        </list></field>)");
    Game::Level& level = LoadLevel(1);
    Game::WaterSurface& water = *level.waterSurface;
    // The heights lie row after row, so a cell's index is its row times the columns plus its
    // column: row 30, column 44.
    const size_t cell = 30 * Game::WaterSurface::kGridColumns + 44; // (512, 300) on the grid
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        // Cleared before each call, so that a height other than 0 comes from this call and not
        // from an earlier one.
        std::fill(water.heights.begin(), water.heights.end(), int16_t(0));
        level.DisturbWater(Handle(water.ownIndex));
        int written = 0;
        for (int16_t h : water.heights) {
            written += h != 0 ? 1 : 0;
        }
        ASSERT_LE(written, 1) << "the outside source never writes";
        hits += water.heights[cell] == 10000 ? 1 : 0;
    }
    // One in five makes 200 hits expected in 1000 calls, with a spread of about 13. The bounds lie
    // 50 to either side, so chance alone will hardly ever break them.
    EXPECT_GT(hits, 150);
    EXPECT_LT(hits, 250);
}

// Kinds of the link passes, owned by the test.
struct Kinds {
    // Default kinds, whose fields a test may change before it places objects. They are shared by
    // the objects placed with them, which keep the kind's address.
    Game::BuildPlaceEditor place;
    Game::RoadStoneEditor stone;
    Game::TreeEditor tree;
    Game::RoadPitEditor pit;
    Game::RoadPuddleEditor puddle;
    Game::RoadWoodsEditor woods;
    Game::QuestFlowersEditor flowers;
    Game::SuperSpiderNestEditor nest;
};

// The object placed in the rectangle with the kind.
template <class T>
HandleOf<T> Place(HandleOf<T> object, Game::ObjectEditor& kind, const FloatRect& rect)
{
    // Position, size and kind are set before the object is added, so the level takes it in
    // complete. The link passes then find it in the level's list.
    object->SetPosition({rect.x, rect.y});
    object->w = rect.width;
    object->h = rect.height;
    object->typeDescriptor = &kind;
    Game::GameScreen::Add(gGame->currentLevel, object);
    return object;
}

// For types that can be made without arguments. The tree, the flowers and the nest take their kind
// when made, so they go through Place directly.
template <class T> HandleOf<T> Put(Game::ObjectEditor& kind, const FloatRect& rect)
{
    return Place(New<T>(), kind, rect);
}

TEST_F(LevelRunTest, BuildPlacesNeedABlockerOverlapWithBothSizes)
{
    Game::Level& level = LoadLevel(1);
    Kinds k;
    // The place ends at x 140, where the stone begins: the overlap is 0 wide and 40 high, and a
    // build place needs both sizes above 0.
    const auto edge = Put<Game::BuildPlace>(k.place, {100, 100, 40, 40});
    Put<Game::GameObject>(k.stone, {140, 100, 30, 40}); // touches the right edge
    // The stone begins 20 points in from the left and from the top, which leaves a shared square
    // of 20 by 20.
    const auto covered = Put<Game::BuildPlace>(k.place, {300, 100, 40, 40});
    Put<Game::GameObject>(k.stone, {320, 120, 40, 40});
    // The tree's lower middle shares x 512 to 540 and y 200 to 220 with this place, 28 by 20
    // points, although the tree's corner is well away from it.
    const auto shaded = Put<Game::BuildPlace>(k.place, {500, 200, 40, 40});
    const auto oak = Place(New<Game::Tree>(gGame->currentLevel, &k.tree, nullptr), k.tree,
                           {480, 100, 128, 120}); // lower middle: 512..576, 190..220
    const auto used = Put<Game::BuildPlace>(k.place, {700, 100, 40, 40});
    // Set as a place that is built on and blocked, with no blocker near it. A pass that did not
    // skip places in use would make it available again.
    used->empty = false;
    used->available = false;
    Put<Game::GameObject>(k.stone, {900, 400, 10, 10});

    // The pass is called by hand and again after each change; without a new call the places keep
    // their last state.
    level.LinkBuildPlaces();
    EXPECT_TRUE(edge->available) << "an edge touch leaves it free";
    EXPECT_FALSE(covered->available);
    EXPECT_EQ(covered->fade, 0.5f);
    EXPECT_FALSE(shaded->available) << "the tree's lower middle lies on it";
    EXPECT_FALSE(used->available) << "a place with a building keeps what it had";
    oak->present = false;
    level.LinkBuildPlaces();
    EXPECT_TRUE(shaded->available) << "a fallen tree blocks nothing";
    oak->present = true;
    oak->SetPosition({480, 50});
    level.LinkBuildPlaces();
    EXPECT_TRUE(shaded->available) << "only the lower middle counts, however much it covers";

    const auto nest = Place(New<Game::SuperSpiderNest>(&k.nest), k.nest, {500, 200, 40, 40});
    level.LinkBuildPlaces();
    EXPECT_FALSE(shaded->available);
    // The nest still lies exactly over the place, but at alpha 0 it no longer counts as a blocker.
    nest->alpha = 0.0f;
    level.LinkBuildPlaces();
    EXPECT_TRUE(shaded->available);
}

// The goal kind of the level table's column.
int32_t GoalKind(std::string_view column)
{
    // A goal's kind is the position of its column in the list. The names are compared as text, not
    // as pointers; a name that is not there gives the number of columns.
    const auto columns = Game::LevelsInfo::GoalColumns();
    return int32_t(std::find_if(columns.begin(), columns.end(),
                                [&](const char* c) { return std::string_view(c) == column; }) -
                   columns.begin());
}

// The kinds of the level's objects that can advance the goal column.
std::vector<std::string> AdvancersOf(const Game::Level& level, std::string_view column)
{
    // One entry for each object, in the order of the level's list and with repeats kept, so that
    // two ruins give the same name twice.
    std::vector<std::string> advancers;
    for (const Handle& handle : level.objects) {
        const auto* object = Game::ObjectAs<Game::GameObject>(handle);
        if (object != nullptr && Game::CanAdvanceGoal(GoalKind(column), *object)) {
            advancers.emplace_back(object->typeDescriptor->Name.Chars());
        }
    }
    return advancers;
}

TEST_F(LevelRunTest, AFreeBuildPlaceARuinOrTheBrokenBuildingItselfAdvancesABuildGoal)
{
    // Level 29's saw mill and mine stand broken on their places; level 26's
    // two ruins stand on the plots of the cottages to come.
    EXPECT_EQ(AdvancersOf(LoadLevel(29), "build woodfactory2 goal"),
              std::vector<std::string>{"Objects\\Buildings\\WoodFactory2"});
    Kinds k;
    // Put into level 29, which is still loaded, and asked about directly, so the objects of that
    // level play no part in the answer.
    const auto free = Put<Game::BuildPlace>(k.place, {600, 600, 40, 40});
    EXPECT_TRUE(Game::CanAdvanceGoal(GoalKind("build house1 goal"), *free));
    EXPECT_EQ(AdvancersOf(LoadLevel(26), "build house2 goal"),
              std::vector<std::string>(2, "Objects\\Buildings\\Ruins"));
}

TEST_F(LevelRunTest, PitsAndFlowersNeedOneSizeAndLookOnlyAtTheirBlockers)
{
    Game::Level& level = LoadLevel(1);
    Kinds k;
    // A target needs both touch sizes above 0, so with a width of 0 the flowers are measured by
    // their own rectangle, which the numbers below rely on.
    k.flowers.TouchWidth = 0.0f;
    k.flowers.TouchHeight = 30.0f; // as a target: the own rectangle
    const auto pit = Put<Game::RoadObstacle>(k.pit, {100, 100, 40, 40});
    // Shares the line x 140 over a height of 40. Pits and flowers need only one size above 0, so
    // this blocks, where a build place would stay free.
    const auto woods = Put<Game::GameObject>(k.woods, {140, 100, 30, 40}); // an edge: height 40
    const auto puddled = Put<Game::RoadObstacle>(k.pit, {300, 100, 40, 40});
    Put<Game::GameObject>(k.puddle, {300, 100, 40, 40});
    const auto flowers = Place(New<Game::QuestFlowers>(&k.flowers), k.flowers, {500, 100, 40, 40});
    Put<Game::GameObject>(k.woods, {540, 120, 10, 10}); // a stretch of its right edge
    // The woods begin exactly at the corner (740, 140), so the overlap is 0 by 0 and neither size
    // counts.
    const auto cornered = Place(New<Game::QuestFlowers>(&k.flowers), k.flowers, {700, 100, 40, 40});
    Put<Game::GameObject>(k.woods, {740, 140, 10, 10}); // its lower right corner only
    // A value other than 0, so that it can be seen whether a pass starts the blinking anew.
    pit->highlightBlinks = 1;

    level.LinkRoadPits();
    level.LinkQuestFlowers();
    EXPECT_FALSE(pit->shown) << "an edge touch blocks a pit";
    EXPECT_EQ(pit->fade, 0.5f);
    EXPECT_TRUE(puddled->shown) << "a puddle is no blocker of pits";
    EXPECT_FALSE(flowers->uncovered);
    EXPECT_EQ(flowers->visibility, 0.5f) << "dimmed at once";
    EXPECT_TRUE(cornered->uncovered) << "a shared corner covers nothing";

    // With its only blocker gone, the pit changes from blocked to free on the next pass, and that
    // change is what sets the blinks and the pulse back to 0.
    level.RemoveObject(woods);
    level.LinkRoadPits();
    EXPECT_TRUE(pit->shown);
    EXPECT_EQ(pit->highlightBlinks, 0) << "freed: it blinks";
    EXPECT_EQ(pit->highlightPulse, 0.0f);
    pit->highlightBlinks = 1;
    // A second pass without a change must leave the blinking alone; otherwise repeated passes
    // would keep starting it over.
    level.LinkRoadPits();
    EXPECT_EQ(pit->highlightBlinks, 1) << "already free: untouched";
}

TEST_F(LevelRunTest, GoalThirtySevenWaitsForEveryBuildPlace)
{
    WriteLevel(1, ""); // the demo's own places would count
    Game::Level& level = LoadLevel(1);
    Kinds k;
    Game::GoalItem& settled = *Hud().goalsPanel->GetGoal(37);
    settled.ownTarget = 2;
    const auto first = Put<Game::BuildPlace>(k.place, {100, 100, 40, 40});
    const auto second = Put<Game::BuildPlace>(k.place, {200, 100, 40, 40});
    // Progress is set by hand to show that the recount does not add to it: while one place is
    // empty the goal goes back to 0.
    settled.current = 1;
    level.RecountGoals();
    EXPECT_EQ(settled.current, 0) << "reset while a place is still empty";
    first->empty = false;
    level.RecountGoals();
    EXPECT_FALSE(settled.IsCompleted());
    second->empty = false;
    level.RecountGoals();
    // The field says that the goal is reached, while IsCompleted() answers for the finished
    // display. The two differ until the effect has arrived.
    EXPECT_TRUE(settled.completed) << "reached; confirmed once its effect arrives";
    EXPECT_EQ(settled.current, 2);
}

TEST_F(LevelRunTest, RegisteredObjectsJoinTheWalkMapsListsAndTheMainBuilding)
{
    Game::Level& level = LoadLevel(1);
    Game::MainBuildingEditor hall; // one used-point list
    hall.UsedPoints.At(0).Add(IntPoint{10, 10});
    hall.NeedsReachability = true;
    Game::GameObjectEditor placement;
    placement.TypeDescriptor = &hall;
    // The placement is set first, because these objects have no kind of their own yet and
    // registering has to find it through the placement.
    const auto registered = [&](const Handle& object) {
        Game::ObjectOf(object)->instanceDescriptor = &placement;
        level.RegisterObject(object);
    };
    const HandleOf<Game::MainBuilding> building = New<Game::MainBuilding>();
    registered(building);
    auto& map = *ObjectAs<Game::LevelMap>(level.levelMap);
    EXPECT_GE(map.blockers.IndexOf(building), 0);
    EXPECT_GE(map.reachabilityObjects.IndexOf(building), 0);
    EXPECT_EQ(level.mainBuilding, building);
    // Has the same kind as the building but is a plain object. The object's own type decides, so
    // the level keeps the building it has.
    registered(New<Game::GameObject>());
    EXPECT_EQ(level.mainBuilding, building) << "type 11 but no main building";

    // Registering filled the map's lists; the building is also put into the level's object list so
    // that it can be removed in the ordinary way.
    level.AddObject(building);
    level.RemoveObject(building);
    EXPECT_LT(map.blockers.IndexOf(building), 0) << "a removed object leaves the lists";
}

TEST_F(LevelRunTest, LevelOneShowsGroundWaterWithCausticsObjectsAndCounters)
{
    LoadLevel(1);
    // The morning fog drifts at random over the objects.
    for (Game::ShadowMap* fog : ObjectsOf<Game::ShadowMap>()) {
        // Taken out before the pictures are drawn, since its random drift would change the colours
        // compared below.
        Game::GameScreen::Remove(gGame->currentLevel, Handle(fog->ownIndex));
    }
    Step(3);
    const platform::PixelImage frame = Screenshot();
    // The colours are judged by the gap between two channels and not by exact values, which leaves
    // room for shading and blending.
    const Rgb grass = Pixel(frame, 900, 60);
    EXPECT_GT(grass.g, grass.r + 30) << "grass";
    const Rgb pond = Pixel(frame, 180, 625);
    EXPECT_GT(pond.b, pond.r + 40) << "the pond shows the water";
    // The broken bridge at (768, 405): a plank of its west half over the river.
    const Rgb plank = Pixel(frame, 790, 445);
    EXPECT_GT(plank.r, plank.b + 30) << plank.r << ' ' << plank.g << ' ' << plank.b;
    bool dark = false; // the wood counter's label at (270, 14)
    // Looks for one dark pixel in a box of 20 by 16 points, so the exact shape and place of the
    // digits do not matter.
    for (int y = 14; y < 30; ++y) {
        for (int x = 270; x < 290; ++x) {
            const Rgb p = Pixel(frame, x, y);
            dark = dark || p.r + p.g + p.b < 120;
        }
    }
    EXPECT_TRUE(dark) << "a counter in black";

    // The caustics move over the water from frame to frame.
    Step(12);
    const Rgb later = Pixel(Screenshot(), 180, 625);
    EXPECT_FALSE(Near(later, pond, 0)) << "the water's light changes";
}

TEST_F(LevelRunTest, DemolitionModeDrawsTheCursorOrTheMarkOverWhatCanGo)
{
    Game::Level& level = LoadLevel(1);
    Hud().demolitionMode = true;
    // Over nothing that can be demolished, so the pickaxe is what is drawn at the pointer.
    MoveTo(900, 120);
    Step();
    // The pickaxe's handle crosses the icon's middle, three points below it.
    EXPECT_TRUE(Near(Pixel(Screenshot(), 900, 123), {168, 115, 66}, 40));

    Kinds k;
    const auto ruin = Put<Game::MapObject>(k.stone, {600, 600, 100, 50});
    ruin->demolishable = true;
    // Set by hand while the pointer stays at (900, 120), so the mark and the pickaxe do not
    // overlap in the picture.
    level.hovered = ruin;
    // The 64-point mark over the hot spot (650, 625) starts at (620, 586);
    // its red target shows inside the ring, off the pickaxe.
    const Rgb mark = Pixel(DrawFrame(), 620 + 44, 586 + 44);
    EXPECT_GT(mark.r, mark.g + 30) << "the red target";
}

} // namespace

namespace {

class LevelRowTest : public leveltest::LevelFixture {};

TEST_F(LevelRowTest, TheHudStartsFromTheLevelsRowAndTheModesTimeLimit)
{
    LoadLevel(1); // demo row: wood 20, stone 10, food 15; wood goal 25; times 300 and 220
    auto& hud = *Game::ObjectAs<Game::GUI>(Level().hud);
    EXPECT_EQ(hud.wood->base, 20);
    EXPECT_EQ(hud.stone->base, 10);
    EXPECT_EQ(hud.food->base, 15);
    EXPECT_EQ(hud.silver->base, 0);
    EXPECT_EQ(hud.goalsPanel->GetGoal(0)->GetTarget(), 25);
    EXPECT_EQ(hud.goalsPanel->timePanel->timeLimit, 300.0f) << "no player: normal mode";
    EXPECT_TRUE(Game::ObjectAs<Game::GlobalTaskManager>(Level().workerTasks)->enabled);
    // The goal takes over the stock during an update, so one step is needed: 20 of the 25 wanted.
    Step();
    EXPECT_EQ(hud.goalsPanel->GetGoal(0)->current, 20) << "the wood goal follows the stock";

    // The player is in place before the second load, since the time limit and the waiting of jobs
    // are settled while loading.
    HandleOf<Game::Player> player = Game::NewPlayer();
    player->SelectedMode = Game::Player::Hardcore;
    gGame->currentPlayer = player;
    LoadLevel(1);
    // The second load has a hud of its own, so it is looked up again and the earlier reference is
    // no longer used.
    auto& hardcore = *Game::ObjectAs<Game::GUI>(Level().hud);
    EXPECT_EQ(hardcore.goalsPanel->timePanel->timeLimit, 220.0f);
    EXPECT_FALSE(Game::ObjectAs<Game::GlobalTaskManager>(Level().workerTasks)->enabled)
        << "hardcore jobs never wait for busy workers";
}

TEST_F(LevelRowTest, TheTitleNamesChapterAndLevelOrTheBonusLevel)
{
    AddLevelRows(3);
    Game::LevelInfo& second = gGame->levelsInfo.At(1);
    second.ChapterNumeration = 2;
    second.LevelNumeration = 5;
    // The level number 999 marks the bonus level. The chapter is set as well, to show that the
    // title leaves it out.
    gGame->levelsInfo.At(2).LevelNumeration = 999;
    gGame->levelsInfo.At(2).ChapterNumeration = 4;
    // Each call loads its level first, because the title is made from the row of the loaded level.
    const auto title = [&](int32_t number) {
        return std::string(WStringToString(LoadLevel(number).GetTitle()).Chars());
    };
    EXPECT_EQ(title(1), "Tutorial - Level 1");
    EXPECT_EQ(title(2), "Chapter 2 - Level 5");
    EXPECT_EQ(title(3), "Bonus level");
}

TEST_F(LevelRowTest, LoadingClearsTheLevelsExperienceAndTheStartSoundIsAVoice)
{
    auto& experience = *Game::ObjectAs<Game::ExpirienceManager>(gGame->experience);
    // Set before the load, so that the 0 below comes from the load and not from a fresh manager.
    experience.levelTotal = 40;
    LoadLevel(1);
    EXPECT_EQ(experience.levelTotal, 0);
    auto& ambient = *Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    EXPECT_FALSE(ambient.menuMusic) << "the level's sound scene";
    // The start sound comes with the 31st update, the first that finds the level more than half a
    // second old.
    Step(31);
    EXPECT_EQ(ambient.noticeSounds.Count(), 1) << "\"game_start\" among the notices";
}

TEST_F(LevelRowTest, GoalThirtySevenTakesItsTargetFromTheRowWhenItHasNone)
{
    AddLevelRows(1);
    gGame->levelsInfo.At(0).Goals.At(37).Amount = 3;
    WriteLevel(1, ""); // the demo's own places would count
    Game::Level& level = LoadLevel(1);
    Game::GoalItem& settled = *Game::ObjectAs<Game::GUI>(level.hud)->goalsPanel->GetGoal(37);
    // Cleared so that the row's amount of 3 has to serve. The level has no build places, so none
    // is left empty and the recount sets the goal to its full target.
    settled.ownTarget = 0;
    level.RecountGoals();
    EXPECT_EQ(settled.current, 3) << "an own target of 0 leaves the row's";
    EXPECT_TRUE(settled.completed);
}

} // namespace
