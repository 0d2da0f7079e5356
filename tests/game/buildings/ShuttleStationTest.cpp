// The ferry over level 1's pond to its shut-in island: a station placed north
// of the pond with its two paths of order 0, the main building and the two
// island waymarks. Its set-up, the factory's refusals, the repair, who holds
// the ferry and when it is free again, the boat, wake and sound, and two
// workers sent over at once.
#include "../support/LevelFixture.h"

#include "buildings/MainBuilding.h"
#include "buildings/ShuttleStation.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "engine/sound/EngineSound.h"
#include "environment/BoatWave.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/SoundManager.h"
#include "framework/render/Math.h"
#include "gamedata/LevelInfo.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "metadata/Metadata.h"
#include "units/marks/Waymark.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"
#include "units/people/Worker.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/GlobalTaskManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

namespace {

using Game::ObjectAs;

// The landing's picture covers (150..246, 420..516); its hut blocks
// (170..230, 450..500) and its workers stand at (190, 520).
const char* const kFerryLevel = R"(
  <editor name="Objects\MainBuilding" type="3" x="423" y="233"/>
  <editor name="Objects\ShuttleStation" type="3" x="150" y="420" order="0"/>
  <editor name="Objects\waymark_1" type="3" x="205" y="488"/>
  <editor name="Objects\waymark_2" type="3" x="215" y="486"/>)";

// Over the pond and back, one way each, beside each other.
const char* const kFerryPaths = R"(<field name="LevelMap"><list name="Splines">
    <field><simplefield name="Name" value="shuttle_forward_0"/>
      <simplefield name="Directed" value="true"/>
      <simplelist name="Points"><simplefield value="240; 555"/><simplefield value="240; 590"/>
        <simplefield value="240; 620"/></simplelist></field>
    <field><simplefield name="Name" value="shuttle_back_0"/>
      <simplefield name="Directed" value="true"/>
      <simplelist name="Points"><simplefield value="250; 620"/><simplefield value="250; 590"/>
        <simplefield value="250; 555"/></simplelist></field>
  </list></field>)";

// The number at the end is the placement's order. Stations of order 0 use these two, while one of
// order 7 looks for "shuttle_forward_7".
const char* const kForward = "shuttle_forward_0";
const char* const kBack = "shuttle_back_0";

// Every test starts from the loaded ferry level with handles to its broken station and its main
// building. The helpers add workers and stations, finish a repair at once or look up the two
// paths, so most tests set a unit's state by hand, step the level and read what the ferry made of
// it.
class ShuttleStationTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        // The level and its splines must be written before LoadLevel, which builds the station and
        // its path names from them.
        LevelFixture::SetUp();
        WriteLevel(1, kFerryLevel);
        WriteLevelMetadata(1, kFerryPaths);
        LoadLevel(1);
        ASSERT_EQ(ObjectsOf<Game::ShuttleStation>().size(), 1u);
        station = HandleOf<Game::ShuttleStation>(
            Handle(ObjectsOf<Game::ShuttleStation>().front()->ownIndex));
        home = HandleOf<Game::MainBuilding>(Level().mainBuilding);
        ASSERT_TRUE(home);
    }
    // The level's objects go while the particle library that their dust
    // needs is still loaded.
    void TearDown() override
    {
        station.Release();
        home.Release();
        LevelFixture::TearDown();
    }

    static Game::LevelMap& Map() { return *ObjectAs<Game::LevelMap>(Level().levelMap); }
    static HandleOf<Game::Spline> Path(const char* name)
    {
        return Map().FindPathObject(String(name));
    }
    // This is the shared metadata itself, not a copy: a value written through it is what the
    // stations' ferry settings point to.
    static MetadataNative::OtherSettings& Settings()
    {
        return MetadataNative::Metadata::Instance()->Objects.OtherSettings;
    }

    // One more of the settlement's workers, outside at the point, busy.
    HandleOf<Game::Worker> AddWorker(FloatPoint at)
    {
        // The worker must be both on the level and in the main building's list, and busy, because
        // the ferry lets go of a passenger who is missing from either or who is resting at home.
        // Tests that want an idle worker clear the flags afterwards.
        HandleOf<Game::Worker> worker = New<Game::Worker>();
        Game::GameScreen::Add(gGame->currentLevel, worker);
        worker->SetPosition(at);
        worker->outside = true;
        worker->busy = true;
        home->workers.Add(worker);
        return worker;
    }
    // Another station of the kind at the placed one's place, on the level.
    HandleOf<Game::ShuttleStation> AddStation(const char* kind)
    {
        // The vector holds pointers, so a placement keeps its address when more are added. Order 0
        // gives the new station the same two splines as the placed one.
        placements.push_back(std::make_unique<Game::GameObjectEditor>());
        Game::GameObjectEditor& placement = *placements.back();
        placement.TypeDescriptor = Game::ShuttleStationEditor::GetOrCreate(String(kind));
        placement.X = 150;
        placement.Y = 420;
        placement.Order = 0;
        HandleOf<Game::ShuttleStation> made =
            New<Game::ShuttleStation>(placement.TypeDescriptor, &placement);
        Level().AddObject(made);
        return made;
    }
    // Calls the end of the repair directly with an empty handle, so no worker, stock or job is
    // needed.
    static void Repair(Game::ShuttleStation& ferry) { ferry.OnRepairFinished(Handle()); }

    void ClickAt(int x, int y)
    {
        // The pointer is moved and a step is run before the click, and another step follows, so
        // the effects can be read on return.
        MoveTo(x, y);
        Step();
        Click(x, y);
        Step();
    }

    // Plays of the ferry's loop that the sound manager keeps.
    static int FerryPlays()
    {
        int count = 0;
        // Matches on part of the name and skips instances without a sound. An instance that a test
        // still holds is counted too, even after the station has dropped it.
        for (const EngineRef<SoundInstance>& instance : SoundManager::Instance->Instances()) {
            const EngineSound* sound = instance->sound;
            count += sound != nullptr && std::string(sound->name.c_str()).find("ferry_work") !=
                                             std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    }

    // Set in SetUp and let go in TearDown before the level closes.
    HandleOf<Game::ShuttleStation> station;
    HandleOf<Game::MainBuilding> home;
    // Outlive the level, which may still read them when it closes.
    std::vector<std::unique_ptr<Game::GameObjectEditor>> placements;
    // Descriptors for variants made up by a test. They are owned here, unlike those that
    // GetOrCreate returns.
    std::vector<std::unique_ptr<Game::ShuttleStationEditor>> kinds;
};

TEST_F(ShuttleStationTest, ItStartsBrokenWithBothPathsClosedAndItsBoatAtTheWayOver)
{
    EXPECT_EQ(station->forwardPathName, String(kForward));
    EXPECT_EQ(station->backPathName, String(kBack));
    // Until the repair both paths are closed to walkers, and an owner of -1 means that no unit
    // holds them.
    for (const char* name : {kForward, kBack}) {
        EXPECT_EQ(Path(name)->enabled, 0) << name;
        EXPECT_EQ(Path(name)->owner, -1) << name;
    }
    // The way over's start less the boat's offset.
    EXPECT_EQ(station->boatX, 240.0f - 32.0f);
    // The way over starts at (240, 555), which puts the boat at (208, 535).
    EXPECT_EQ(station->boatY, 555.0f - 20.0f);
    EXPECT_EQ(station->x, 150.0f);
    EXPECT_EQ(station->y, 420.0f);
    EXPECT_EQ(station->w, 96.0f);
    EXPECT_EQ(station->h, 96.0f);
    EXPECT_EQ(station->actionInfo, &gGame->objectsInfo.ShuttleStation);
    EXPECT_EQ(station->textKey, String("shuttle station info"));
    EXPECT_EQ(
        station->goalLink,
        Handle(
            Game::GoalsPanel::OfCurrentLevel().GetGoal(Game::ShuttleStation::kRepairGoal).Index()));
    EXPECT_TRUE(station->roadObstacle);
    EXPECT_TRUE(station->selectable);
    EXPECT_FALSE(ObjectsOf<Game::Waymark>().front()->reachable) << "the island is cut off";

    // The hut blocks its cells.
    EXPECT_NE(Map().cellFlags.At(Map().CellIndexOf({200, 470})) & Game::LevelMap::kBlocked, 0);

    // A step runs before the screenshot is taken. The pixel (209, 482) lies within the landing's
    // picture, and the repair test checks the same pixel with the same limits for the opposite
    // result.
    Step();
    // The broken landing's boarded window, not the repaired one's light.
    const leveltest::Rgb window = leveltest::Pixel(Screenshot(), 209, 482);
    EXPECT_FALSE(window.r > 170 && window.g > 120 && window.b < 110)
        << window.r << " " << window.g << " " << window.b;
}

TEST_F(ShuttleStationTest, TheVariantsPickPicturesSettingsAndDirection)
{
    struct Case {
        const char* kind;
        bool mirrored;
        MetadataNative::FerrySettings* settings;
        bool reversed;
    };
    // The two name parts act independently: "_150" mirrors the pictures and picks the other
    // settings record, while "_revert" only changes the direction.
    const Case cases[] = {
        {"Objects\\ShuttleStation", false, &Settings().FerrySettings_30, false},
        {"Objects\\ShuttleStation_revert", false, &Settings().FerrySettings_30, true},
        {"Objects\\ShuttleStation_150", true, &Settings().FerrySettings_150, false},
        {"Objects\\ShuttleStation_150_revert", true, &Settings().FerrySettings_150, true},
    };
    for (const Case& c : cases) {
        const HandleOf<Game::ShuttleStation> made = AddStation(c.kind);
        EXPECT_EQ(made->brokenImage->mirrorX, c.mirrored) << c.kind;
        EXPECT_EQ(made->stationImage->mirrorX, c.mirrored) << c.kind;
        EXPECT_EQ(made->boatImage->mirrorX, c.mirrored) << c.kind;
        // Compares addresses, so the station must point at the metadata's own record and not at
        // one with equal values.
        EXPECT_EQ(made->ferrySettings->record, c.settings) << c.kind;
        EXPECT_EQ(made->reversed, c.reversed) << c.kind;
    }
}

TEST_F(ShuttleStationTest, OtherVariantsAndLevelsWithoutTheWayOverAreLoggedNotDrawnEmpty)
{
    // Zero, a value past the known variants and a negative one are all refused: CreateObject
    // returns a null handle and the log names the kind and its variant.
    for (const int32_t variant : {0, 3, -3}) {
        kinds.push_back(std::make_unique<Game::ShuttleStationEditor>());
        kinds.back()->Variant = variant;
        kinds.back()->Name = String("Objects\\OddStation");
        placements.push_back(std::make_unique<Game::GameObjectEditor>());
        placements.back()->TypeDescriptor = kinds.back().get();
        EXPECT_TRUE(Level().CreateObject(kinds.back().get(), placements.back().get()).IsNull())
            << variant;
    }
    EXPECT_NE(Log().find("\"Objects\\OddStation\" is a Game::ShuttleStation of variant 3"),
              std::string::npos);

    // Order 7 has no paths: the boat waits where the station stands.
    placements.push_back(std::make_unique<Game::GameObjectEditor>());
    placements.back()->X = 600;
    placements.back()->Y = 100;
    placements.back()->Order = 7;
    const HandleOf<Game::ShuttleStation> lone = New<Game::ShuttleStation>(
        Game::ShuttleStationEditor::GetOrCreate(String("Objects\\ShuttleStation")),
        placements.back().get());
    // Without a start point the boat takes the station's own corner, (600, 100), and the offset of
    // 32 and 20 is not subtracted.
    EXPECT_EQ(lone->boatX, 600.0f);
    EXPECT_EQ(lone->boatY, 100.0f);
    EXPECT_NE(Log().find("no path \"shuttle_forward_7\""), std::string::npos);
}

TEST_F(ShuttleStationTest, ASecondUnitIsRefusedUntilThePassengerHasCrossedTwice)
{
    // The repair opens the paths, which start closed.
    Repair(*station);
    const auto rider = AddWorker({240.0f, 520.0f});
    const auto other = AddWorker({300.0f, 500.0f});
    // Boarding reserves both directions at once under the rider's index, before the rider has set
    // foot on either path.
    ASSERT_TRUE(station->TryBoard(rider));
    for (const char* name : {kForward, kBack}) {
        EXPECT_EQ(Path(name)->owner, rider.Index()) << name;
    }
    EXPECT_FALSE(station->TryBoard(other)) << "reserved";
    EXPECT_FALSE(station->TryBoard(rider)) << "even for the passenger";

    // There, a wait on the far shore, and back: only the second landing frees it.
    const struct {
        const char* path;
        int32_t crossings;
        bool aboard;
    } legs[] = {{kForward, 1, true}, {nullptr, 1, false}, {kBack, 2, true}};
    // The ferry follows the unit's currentSpline, so setting it by hand stands for walking on and
    // off. Five steps per leg show that a crossing is counted once, on entering a path, and not on
    // each step: the count stays 1 through the first leg and the wait ashore, then becomes 2.
    for (const auto& leg : legs) {
        rider->currentSpline = leg.path != nullptr ? Path(leg.path) : HandleOf<Game::Spline>();
        Step(5);
        EXPECT_EQ(station->crossings, leg.crossings);
        EXPECT_EQ(station->aboard, leg.aboard);
        EXPECT_EQ(station->passenger, rider);
        EXPECT_FALSE(station->TryBoard(other));
    }

    // Leaving the path after the second crossing ends the reservation: the count returns to 0 and
    // both paths lose their owner but stay open.
    rider->currentSpline.Release();
    Step();
    EXPECT_TRUE(station->passenger.IsNull());
    EXPECT_EQ(station->crossings, 0);
    EXPECT_FALSE(station->aboard);
    for (const char* name : {kForward, kBack}) {
        EXPECT_EQ(Path(name)->owner, -1) << name;
        EXPECT_EQ(Path(name)->enabled, 1) << name;
    }
    EXPECT_TRUE(station->TryBoard(other));
}

TEST_F(ShuttleStationTest, APassengerThatCanNoLongerCrossFreesTheFerry)
{
    Repair(*station);
    struct Case {
        const char* what;
        void (*strand)(Game::Worker& unit, Game::MainBuilding& home);
        bool freed;
    };
    // The cases differ by little. Being idle alone does not free the ferry; it takes idle and
    // inside, or idle and sent home. Leaving the level or the workers' list frees it even though
    // the unit is still marked busy.
    const Case cases[] = {
        {"gone from the level",
         [](Game::Worker& unit, Game::MainBuilding&) {
             Game::GameScreen::Remove(gGame->currentLevel, Handle(unit.ownIndex));
         },
         true},
        {"taken from the settlement's workers",
         [](Game::Worker& unit, Game::MainBuilding& home) {
             home.workers.RemoveAt(home.workers.IndexOf(Handle(unit.ownIndex)));
         },
         true},
        {"resting at home",
         [](Game::Worker& unit, Game::MainBuilding&) {
             unit.busy = false;
             unit.outside = false;
         },
         true},
        {"sent home with nowhere left to walk",
         [](Game::Worker& unit, Game::MainBuilding&) {
             unit.busy = false;
             unit.sentHome = true;
         },
         true},
        {"idling outside before it is sent home",
         [](Game::Worker& unit, Game::MainBuilding&) { unit.busy = false; }, false},
        {"at work", [](Game::Worker&, Game::MainBuilding&) {}, false},
    };
    for (const Case& c : cases) {
        // A new unit for each case, since the one before may have been removed or left idle.
        const auto unit = AddWorker({300.0f, 500.0f});
        ASSERT_TRUE(station->TryBoard(unit)) << c.what;
        c.strand(*unit, *home);
        Step(2);
        EXPECT_EQ(station->passenger.IsNull(), c.freed) << c.what;
        EXPECT_EQ(Path(kBack)->owner, c.freed ? -1 : unit.Index()) << c.what;
        // Two of the cases leave the ferry held, and the next TryBoard would then be refused.
        station->ReleasePassenger();
    }

    // Taken away while aboard frees it too.
    const auto unit = AddWorker({240.0f, 520.0f});
    // The passengers above held a reservation without ever entering a path. This one is on the
    // water when it disappears.
    ASSERT_TRUE(station->TryBoard(unit));
    unit->currentSpline = Path(kForward);
    Step();
    ASSERT_TRUE(station->aboard);
    Game::GameScreen::Remove(gGame->currentLevel, unit);
    Step();
    EXPECT_TRUE(station->passenger.IsNull());
}

// A job for two across the water: the first to arrive waits there for the
// second, who needs the ferry to come.
TEST_F(ShuttleStationTest, APassengerWaitingAtAJobForItsOtherUnitsFreesTheFerry)
{
    Repair(*station);
    auto& jobs = *ObjectAs<Game::GlobalTaskManager>(Level().workerTasks);
    const auto rider = AddWorker({300.0f, 500.0f});
    const auto other = AddWorker({300.0f, 500.0f});
    // The job goes straight into the manager's active list with both units, so the ferry finds it
    // there without any order having been given.
    HandleOf<Game::GlobalTask> job(Game::NewGlobalTask());
    job->units.Add(rider);
    job->units.Add(other);
    jobs.active.Add(job);
    const struct {
        const char* what;
        bool riderArrived;
        bool otherArrived;
        bool freed;
    } cases[] = {
        {"on its way", false, false, false},
        {"arrived, the other on his way", true, false, true},
        {"arrived with the other", true, true, false},
    };
    // The order of the cases matters: once both units have arrived the manager drops the job from
    // its active list, so that case has to come last. Only the middle case frees the ferry,
    // because there the passenger waits for a partner who may need it. With both arrived nobody is
    // waited for, and the passenger keeps it.
    for (const auto& c : cases) {
        ASSERT_TRUE(station->TryBoard(rider)) << c.what;
        rider->assignedStepsDone = c.riderArrived;
        other->assignedStepsDone = c.otherArrived;
        Step(2);
        EXPECT_EQ(station->passenger.IsNull(), c.freed) << c.what;
        station->ReleasePassenger();
    }
    // The manager lets a job go once all its units are there.
    EXPECT_EQ(jobs.active.IndexOf(job), -1);
}

TEST_F(ShuttleStationTest, TheWakeTurnsAboutOnTheWayBackAndOnAReversedFerryOnTheWayThere)
{
    // Apart, so that the offset each way tells.
    Settings().FerrySettings_30.OffsetBack = {10, 4};
    Settings().FerrySettings_150.OffsetBack = {10, 4};
    const float plain = 0.0f;
    const float turned = Math::Pi;
    // 180 times 0.01745 is 3.141, not quite Pi. The difference is larger than EXPECT_FLOAT_EQ
    // allows, so a mirrored wake and a turned one cannot be mistaken for each other.
    const float mirrored = 180.0f * 0.01745f;
    struct Case {
        const char* kind;
        const char* path;
        float angle;
        bool backOffset;
    };
    // The half turn and the back offset go together, and they apply when exactly one of "reversed
    // ferry" and "way back" holds. On the way back a reversed ferry has neither. Mirroring adds
    // its own angle on top, and the sum is not brought back below a full turn.
    const Case cases[] = {
        {"Objects\\ShuttleStation", kForward, plain, false},
        {"Objects\\ShuttleStation", kBack, plain + turned, true},
        {"Objects\\ShuttleStation_revert", kForward, plain + turned, true},
        {"Objects\\ShuttleStation_revert", kBack, plain, false},
        {"Objects\\ShuttleStation_150", kForward, mirrored, false},
        {"Objects\\ShuttleStation_150_revert", kForward, mirrored + turned, true},
    };
    for (const Case& c : cases) {
        const HandleOf<Game::ShuttleStation> ferry = AddStation(c.kind);
        Repair(*ferry);
        const auto unit = AddWorker({235.0f, 560.0f});
        ASSERT_TRUE(ferry->TryBoard(unit)) << c.kind;
        unit->currentSpline = Path(c.path);
        Step();
        ASSERT_TRUE(ferry->aboard) << c.kind;
        // The boat under the unit's foot, which is its position.
        EXPECT_EQ(ferry->boatX, unit->x - 32.0f) << c.kind;
        // For a unit still at (235, 560) the boat would be at (203, 540).
        EXPECT_EQ(ferry->boatY, unit->y - 20.0f) << c.kind;
        EXPECT_TRUE(ferry->wake->moving) << c.kind;
        EXPECT_FLOAT_EQ(ferry->wake->angle, c.angle) << c.kind << " " << c.path;
        // The other offset, (32, 20), equals the boat's own, so on those legs the wake lies right
        // at the unit's position.
        const FloatPoint offset = c.backOffset ? FloatPoint{10.0f, 4.0f} : FloatPoint{32.0f, 20.0f};
        EXPECT_EQ(ferry->wake->x, ferry->boatX + offset.x) << c.kind << " " << c.path;
        EXPECT_EQ(ferry->wake->y, ferry->boatY + offset.y) << c.kind << " " << c.path;

        // Off the path the wake stays where it was and fades.
        unit->currentSpline.Release();
        // Read before the next step, while the wake still has its strength from the crossing.
        const float fade = ferry->wake->intensity;
        Step(3);
        EXPECT_FALSE(ferry->wake->moving);
        EXPECT_LT(ferry->wake->intensity, fade);
        EXPECT_EQ(ferry->wake->x, ferry->boatX + offset.x);
        // The ferries of all cases share the order 0 paths, so each is taken off the level before
        // the next one is added.
        Game::GameScreen::Remove(gGame->currentLevel, ferry);
    }
}

TEST_F(ShuttleStationTest, TheFerrySoundIsHeldWhileSomeoneIsAboardAndStartsAnewAtTheNextBoarding)
{
    Repair(*station);
    const auto unit = AddWorker({240.0f, 520.0f});
    ASSERT_TRUE(station->TryBoard(unit));
    // Holding the reservation is not enough for the sound; it starts when the unit enters a path.
    EXPECT_EQ(FerryPlays(), 0);
    unit->currentSpline = Path(kForward);
    Step();
    ASSERT_TRUE(station->ferrySound);
    // This reference keeps the first instance alive after the station drops it. Its address
    // therefore cannot be reused, which makes the later comparison of pointers meaningful, and it
    // is why two plays are counted at the end.
    const ResourceRef<SoundInstance> first = station->ferrySound;
    Step(30);
    EXPECT_EQ(station->ferrySound.Get(), first.Get()) << "not restarted";
    EXPECT_EQ(FerryPlays(), 1);
    EXPECT_TRUE(first->IsPlaying()) << "it loops";

    unit->currentSpline.Release();
    Step();
    EXPECT_FALSE(station->ferrySound) << "dropped once nobody is aboard";

    unit->currentSpline = Path(kBack);
    Step();
    ASSERT_TRUE(station->ferrySound);
    EXPECT_NE(station->ferrySound.Get(), first.Get());
    EXPECT_EQ(FerryPlays(), 2) << "the new one, and the old one this test still holds";
}

// The pause menu holds the ferry's sound where it is and lets the same
// sound go on when the level goes on.
TEST_F(ShuttleStationTest, ThePauseMenuHoldsTheFerrySoundAndContinueResumesIt)
{
    constexpr int32_t kEscape = 27;
    Repair(*station);
    const auto unit = AddWorker({240.0f, 520.0f});
    ASSERT_TRUE(station->TryBoard(unit));
    unit->currentSpline = Path(kForward);
    Step();
    ASSERT_TRUE(station->ferrySound);
    // Held by the test so that the very same instance can be examined during the pause and
    // compared after it.
    const ResourceRef<SoundInstance> crossing = station->ferrySound;
    ASSERT_TRUE(crossing->IsPlaying());

    // The same key opens the menu and, pressed again, closes it.
    gGame->OnKeyDown(kEscape, 0);
    ASSERT_TRUE(Level().paused) << "the pause menu is open";
    Step(30);
    EXPECT_FALSE(crossing->IsPlaying()) << "held while the menu is open";

    gGame->OnKeyDown(kEscape, 0);
    ASSERT_FALSE(Level().paused);
    // The sound is checked after a step of the running level.
    Step();
    EXPECT_TRUE(crossing->IsPlaying()) << "going on after the menu";
    EXPECT_EQ(station->ferrySound.Get(), crossing.Get()) << "the same sound, not a new one";
    EXPECT_EQ(FerryPlays(), 1);
}

// The whole way with clicks: two workers repair the landing, which opens the
// island; one is sent to read an island sign and takes the ferry there and
// back, and the other, told meanwhile to walk to the island, waits on the
// shore until the ferry is free, then crosses in its turn.
TEST_F(ShuttleStationTest, WorkersRepairTheFerryThenCrossOneAtATime)
{
    // AddResources takes an object's profit fields as the amounts to add, so this gives 100 wood
    // and 50 stone for the repair.
    Game::ObjectInfo stock;
    stock.WoodProfit = 100;
    stock.StoneProfit = 50;
    Level().AddResources(&stock);
    // A reference into the game's own table. With an amount of 1 and no prerequisites, the single
    // repair below counts towards the goal.
    Game::LevelInfo& row = gGame->levelsInfo.At(Level().levelIndex);
    row.Goals.At(Game::ShuttleStation::kRepairGoal).Amount = 1;
    row.Goals.At(Game::ShuttleStation::kRepairGoal).Prerequisites.Clear();
    const Game::GameObject& resident = *Game::ObjectOf(home->workers.At(0));
    const auto helper = AddWorker({resident.x, resident.y});
    // AddWorker leaves the worker busy and outside. Clearing both makes the helper a second
    // resident at home, free to take orders.
    helper->busy = false;
    helper->outside = false;
    Step();

    // The point lies inside the hut's blocked area, (170..230, 450..500).
    ClickAt(204, 473);
    ASSERT_EQ(station->workProgress, 0.0f) << "the repair is queued";
    ASSERT_TRUE(StepUntil(60 * 40, [&] { return station->repairProgress == 1.0f; }));
    for (const char* name : {kForward, kBack}) {
        EXPECT_EQ(Path(name)->enabled, 1) << name;
    }
    EXPECT_FALSE(station->roadObstacle);
    EXPECT_FALSE(station->selectable) << "repaired for good";
    EXPECT_EQ(
        Game::GoalsPanel::OfCurrentLevel().GetGoal(Game::ShuttleStation::kRepairGoal)->current, 1);
    Step();
    const leveltest::Rgb window = leveltest::Pixel(Screenshot(), 209, 482);
    EXPECT_TRUE(window.r > 170 && window.g > 120 && window.b < 110)
        << "the repaired landing's lit window: " << window.r << " " << window.g << " " << window.b;

    // Waymark 1 alone takes clicks at x = 212; waymark 2 stands right of it.
    Game::Waymark* sign = nullptr;
    Game::Waymark* otherSign = nullptr;
    // The signs are told apart by their variant, so the order of the level's list does not matter.
    for (Game::Waymark* mark : ObjectsOf<Game::Waymark>()) {
        (mark->typeDescriptor->Variant == 1 ? sign : otherSign) = mark;
    }
    ASSERT_TRUE(sign != nullptr && otherSign != nullptr);
    const auto resting = [](const Handle& unit) { return !ObjectAs<Game::Worker>(unit)->busy; };
    // The repair only opens the way. The click has to wait until the sign counts as reachable and
    // both workers have finished with the landing.
    ASSERT_TRUE(StepUntil(60 * 20, [&] {
        return sign->reachable && resting(helper) && resting(home->workers.At(0));
    }));
    ClickAt(212, 570);
    ASSERT_TRUE(StepUntil(60 * 5, [&] { return !station->passenger.IsNull(); }));
    const Handle first = station->passenger;
    // Which worker answers the click is not fixed, so the other one is worked out from whoever
    // became the passenger.
    auto& walker = *ObjectAs<Game::Worker>(first == helper ? home->workers.At(0) : Handle(helper));
    const Handle second(walker.ownIndex);
    // The second order is built by hand and not clicked, which makes sure that it goes to this
    // worker. The step has to be added between NewTask and SubmitTask.
    walker.NewTask();
    walker.AddStep(Handle(otherSign->ownIndex), String("move"));
    walker.SubmitTask();

    // The boat goes under the first, a frame behind; the second stays ashore.
    std::vector<Handle> passengers{first};
    bool boatFollowed = false;
    bool secondWaited = true;
    const auto* rider = ObjectAs<Game::Worker>(first);
    const FloatPoint waitedAt{walker.x, walker.y};
    // The condition also keeps the record, as it is evaluated while the level is being stepped. It
    // ends the wait only when a second passenger has been seen and the ferry is free again.
    ASSERT_TRUE(StepUntil(60 * 60, [&] {
        // While the first holds the ferry, ashore or afloat, the second may not move at all; a
        // single changed coordinate makes the flag false for good.
        if (station->passenger == first) {
            secondWaited = secondWaited && walker.x == waitedAt.x && walker.y == waitedAt.y;
        }
        if (station->passenger == first && station->aboard) {
            // One step with boat, sound and wake all in order is enough to set this flag. The two
            // pixels of play allow for the boat taking its place from the unit's previous
            // position.
            boatFollowed = boatFollowed || (std::abs(station->boatX - (rider->x - 32.0f)) < 2.0f &&
                                            std::abs(station->boatY - (rider->y - 20.0f)) < 2.0f &&
                                            station->ferrySound && station->wake->moving);
        }
        // Compared with the last entry, so a passenger is recorded once, however many steps the
        // crossing takes.
        if (station->passenger && station->passenger != passengers.back()) {
            passengers.push_back(station->passenger);
        }
        return passengers.size() == 2 && station->passenger.IsNull();
    }));
    // The first worker did read the sign on the island and did not merely ride there and back.
    EXPECT_EQ(sign->readProgress, 1.0f);
    EXPECT_TRUE(boatFollowed);
    EXPECT_TRUE(secondWaited);
    EXPECT_EQ(passengers, (std::vector<Handle>{first, second}));
    for (const char* name : {kForward, kBack}) {
        EXPECT_EQ(Path(name)->owner, -1) << name;
    }
}

} // namespace
