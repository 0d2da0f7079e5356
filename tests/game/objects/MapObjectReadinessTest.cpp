// The map objects' frame on level 1: which cost group each class checks, the
// ring's state, the two highlight pulses, the defaults and the children.
#include "MapObjectLevel.h"

#include "buildings/BuildPlace.h"
#include "buildings/FoodFactory.h"
#include "buildings/House.h"
#include "buildings/Ruins.h"
#include "framework/render/Random.h"
#include "gui/InfoIcon.h"
#include "gui/ProgressBar.h"
#include "objects/Animation.h"
#include "objects/ObjectSelection.h"
#include "scenarios/PlagueHouse.h"

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature. The test is nested inside the defined() check
// because a preprocessor without __has_feature cannot parse the call, even behind an && in the
// same #if.
#define KELVORS_COUNT_ALLOCATIONS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with this macro instead. Should both branches apply, repeating the
// same empty-handed definition is legal because the two bodies are identical.
#define KELVORS_COUNT_ALLOCATIONS 1
#endif
#ifdef KELVORS_COUNT_ALLOCATIONS
// The address sanitizer's hooks on every allocation and release.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

#include <functional>

namespace mapobjecttest {
namespace {

// The group a readiness test checked, told apart by which single resource
// covers it: build wood, demolition stone, collect silver, the upgrade row's
// build food. None: the flags stay true whatever the stock.
enum Checked { kBuild = 1, kDemolition = 2, kCollect = 4, kUpgrade = 8, kNone = 15 };

// One row of the class table: how to build the object, whether the HUD is in demolition mode, and
// the bit mask CheckedGroups must return for it.
struct ReadinessCase {
    const char* name;
    // The table exists before any fixture does, so a case stores a factory and the running test
    // passes itself in to get an object on its own level.
    std::function<HandleOf<Game::MapObject>(MapObjectLevel&)> make;
    bool demolition = false;
    int checked = kNone;
};

// Gives the object a row and an upgrade row in which each cost group asks for one unit of a
// different resource. A stock of one single resource therefore covers exactly one group, and the
// affordable flag reveals which group the class looked at.
class MapObjectReadiness : public MapObjectLevel,
                           public testing::WithParamInterface<ReadinessCase> {
public:
    // Puts a T on the level with the fixture's cost row. Without the upgrade its upgradeInfo stays
    // null, which is how the "Complete" cases express a building with nothing left to upgrade to.
    template <class T> HandleOf<Game::MapObject> Make(bool withUpgrade = true)
    {
        HandleOf<T> object = Put<T>({300, 420, 40, 40}, &row);
        object->upgradeInfo = withUpgrade ? &upgrade : nullptr;
        return HandleOf<Game::MapObject>(Handle(object));
    }

    // The four resources must stay distinct: if two groups cost the same one, a single stock would
    // cover both and the resulting bits could no longer be told apart.
    void SetUp() override
    {
        MapObjectLevel::SetUp();
        row.WoodCost = 1;
        row.DemolitionStoneCost = 1;
        row.SilverCollectCost = 1;
        upgrade.FoodCost = 1;
    }

    // Which of the four single-resource stocks make the object affordable.
    int CheckedGroups(Game::MapObject& object)
    {
        int covered = 0;
        // Columns are food, wood, stone, silver. The row order has to follow the bits of Checked:
        // row 0 holds wood and sets bit 1 (kBuild), row 3 holds food and sets bit 8 (kUpgrade).
        const int stocks[4][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}};
        for (int s = 0; s < 4; ++s) {
            SetStock(stocks[s][0], stocks[s][1], stocks[s][2], stocks[s][3]);
            // A frame of zero length recomputes the flags without moving time forward between the
            // four stocks.
            object.Update(0.0f);
            // A factory checking the collect group is affordable only with the silver stock, s =
            // 2, so the result is 1 << 2 = 4. An object that checks nothing keeps its flag at true
            // in all four rounds and yields 1 + 2 + 4 + 8 = 15, which is kNone.
            covered |= object.affordable ? 1 << s : 0;
        }
        return covered;
    }

    Game::ObjectInfo row;
    Game::ObjectInfo upgrade;
};

// Gives the object something to collect. The handle refers to the same object, so the one returned
// is the one already on the level.
HandleOf<Game::MapObject> Stocked(HandleOf<Game::MapObject> object)
{
    object->storedInfo.StoneProfit = 2;
    return object;
}

// Wraps a Make call in a lambda without captures. The downcast is unchecked and holds because the
// factories are called from the MapObjectReadiness test, which passes itself; calling one with
// another fixture would be undefined behaviour.
#define MAKE(expr) [](MapObjectLevel& f) { return static_cast<MapObjectReadiness&>(f).expr; }

// The rows also pin the precedence. Demolition mode wins over a class's own choice, a broken
// factory falls back from collect to build, and a house with stock checks collect although an
// upgrade is set; it turns to the upgrade when the stock is empty.
const ReadinessCase kReadinessCases[] = {
    {"PlainObject", MAKE(Make<Clickable>()), false, kBuild},
    {"PlainObjectDemolition", MAKE(Make<Clickable>()), true, kDemolition},
    {"BuildingDemolition", MAKE(Make<Game::House>()), true, kDemolition},
    {"BrokenBuilding",
     [](MapObjectLevel& f) {
         // The macro yields a lambda, called here at once, so the finished object can still be
         // altered before the test sees it.
         auto object = MAKE(Make<Game::FoodFactory>())(f);
         Game::ObjectAs<Game::BuildingObject>(Handle(object))->broken = true;
         return object;
     },
     false, kBuild},
    {"MainBuildingUpgrade", MAKE(Make<Game::MainBuilding>()), false, kUpgrade},
    {"MainBuildingComplete", MAKE(Make<Game::MainBuilding>(false)), false, kNone},
    {"Factory", MAKE(Make<Game::FoodFactory>()), false, kCollect},
    {"HouseWithStock", [](MapObjectLevel& f) { return Stocked(MAKE(Make<Game::House>())(f)); },
     false, kCollect},
    {"HouseWithoutStock", MAKE(Make<Game::House>()), false, kUpgrade},
    {"HouseComplete", MAKE(Make<Game::House>(false)), false, kNone},
    {"OtherBuilding", MAKE(Make<Game::Ruins>()), false, kNone},
    {"PlagueHouseInfected",
     [](MapObjectLevel& f) {
         auto object = MAKE(Make<Game::PlagueHouse>())(f);
         // Infection moves the plague house from no check at all (see PlagueHouseIdle) to the
         // build group.
         Game::ObjectAs<Game::PlagueHouse>(Handle(object))->infected = true;
         return object;
     },
     false, kBuild},
    {"PlagueHouseInfectedDemolition",
     [](MapObjectLevel& f) {
         auto object = MAKE(Make<Game::PlagueHouse>())(f);
         Game::ObjectAs<Game::PlagueHouse>(Handle(object))->infected = true;
         return object;
     },
     true, kDemolition},
    {"PlagueHouseWithStock",
     [](MapObjectLevel& f) { return Stocked(MAKE(Make<Game::PlagueHouse>())(f)); }, false,
     kCollect},
    {"PlagueHouseIdle", MAKE(Make<Game::PlagueHouse>()), false, kNone},
};

#undef MAKE

TEST_P(MapObjectReadiness, EachClassChecksItsGroup)
{
    HandleOf<Game::MapObject> object = GetParam().make(*this);
    // The mode has to be set before CheckedGroups, whose updates read it to choose the group.
    Hud().demolitionMode = GetParam().demolition;
    EXPECT_EQ(CheckedGroups(*object), GetParam().checked);
}

// The case name becomes the suffix of the test's name, so GoogleTest requires it to be unique in
// the table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Classes, MapObjectReadiness, testing::ValuesIn(kReadinessCases),
                         [](const testing::TestParamInfo<ReadinessCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MapObjectLevel, DruidWorkCountsFreeDruidsInPlaceOfWorkers)
{
    Game::ObjectInfo row;
    row.PeopelsCost = 1;
    // The row costs people and no resources, so the empty stock plays no part and the unit flag
    // alone is under test.
    SetStock(0, 0, 0, 0);
    // Three free workers against a cost of one: the worker object is satisfied, while the druid
    // objects must stay false until there is a hut.
    AddWorkers(3);
    HandleOf<Clickable> druidObject = Put<Clickable>({300, 420, 40, 40}, &row);
    druidObject->usesDruids = true;
    HandleOf<Game::PlagueHouse> plague = Put<Game::PlagueHouse>({400, 420, 40, 40}, &row);
    // The plague house gets no usesDruids flag here; being infected is enough to make it count
    // druids.
    plague->infected = true;
    HandleOf<Clickable> workerObject = Put<Clickable>({500, 420, 40, 40}, &row);
    Step();
    EXPECT_FALSE(druidObject->hasFreeUnits);
    EXPECT_FALSE(plague->hasFreeUnits);
    EXPECT_TRUE(workerObject->hasFreeUnits);
    AddHut();
    Step();
    EXPECT_TRUE(druidObject->hasFreeUnits);
    EXPECT_TRUE(plague->hasFreeUnits);
}

TEST_F(MapObjectLevel, WithoutACostRowTheFlagsAndRingKeepTheirValues)
{
    SetStock(0, 0, 0, 0);
    HandleOf<Clickable> object = Put<Clickable>({300, 420, 40, 40});
    // Blue is a marker. With a cost row the job set below would turn the ring green, so a ring
    // that is still blue shows that its colour was not recomputed.
    object->selectionRing->ringColour = Game::kRingBlue;
    object->reachable = false;
    object->workProgress = 0.0f;
    Step(3);
    EXPECT_TRUE(object->affordable);
    EXPECT_TRUE(object->usable);
    EXPECT_TRUE(object->enabled);
    EXPECT_FALSE(object->hasFreeUnits);
    EXPECT_EQ(object->selectionRing->ringColour, Game::kRingBlue);
    EXPECT_GT(object->progressFade, 0.0f) << "the fade still runs";
}

// --- The ring.

struct RingCase {
    const char* name;
    // A plain function pointer suffices because the lambdas in the table capture nothing.
    void (*arrange)(Game::MapObject&, MapObjectLevel&);
    int ring;
    bool demolition = false;
};

// Costs are chosen against the test's stock of 10 per resource and 2 workers: 50 wood is out of
// reach, and 9 people are too many. Red outranks yellow, a running job outranks red, and
// demolition mode reads the demolition costs and ignores the enabled flag.
const RingCase kRingCases[] = {
    {"Ready", [](Game::MapObject&, MapObjectLevel&) {}, Game::kRingGreen},
    {"Unreachable", [](Game::MapObject& o, MapObjectLevel&) { o.reachable = false; },
     Game::kRingRed},
    {"Unusable", [](Game::MapObject& o, MapObjectLevel&) { o.usable = false; }, Game::kRingRed},
    {"Closed", [](Game::MapObject& o, MapObjectLevel&) { o.enabled = false; }, Game::kRingYellow},
    {"Unaffordable", [](Game::MapObject& o, MapObjectLevel&) { o.actionInfo->WoodCost = 50; },
     Game::kRingYellow},
    {"NoUnits", [](Game::MapObject& o, MapObjectLevel&) { o.actionInfo->PeopelsCost = 9; },
     Game::kRingBlue},
    {"UnusableBeatsUnaffordable",
     [](Game::MapObject& o, MapObjectLevel&) {
         o.usable = false;
         o.actionInfo->WoodCost = 50;
     },
     Game::kRingRed},
    {"AJobIsGreen",
     [](Game::MapObject& o, MapObjectLevel&) {
         o.reachable = false;
         // Zero already counts as a running job, since an idle object holds -1.
         o.workProgress = 0.0f;
     },
     Game::kRingGreen},
    {"DemolitionUnaffordable",
     [](Game::MapObject& o, MapObjectLevel&) { o.actionInfo->DemolitionWoodCost = 50; },
     Game::kRingYellow, true},
    {"DemolitionNoUnits",
     [](Game::MapObject& o, MapObjectLevel&) { o.actionInfo->DemolitionPeopelsCost = 9; },
     Game::kRingBlue, true},
    {"DemolitionUnreachable", [](Game::MapObject& o, MapObjectLevel&) { o.reachable = false; },
     Game::kRingRed, true},
    {"DemolitionClosedIsGreen", [](Game::MapObject& o, MapObjectLevel&) { o.enabled = false; },
     Game::kRingGreen, true},
};

class MapObjectRing : public MapObjectLevel, public testing::WithParamInterface<RingCase> {};

TEST_P(MapObjectRing, TheRingSaysWhetherTheActionCanStart)
{
    // The row is local because the arrange functions write to it through actionInfo; a shared row
    // would carry one case's costs into the next.
    Game::ObjectInfo row;
    SetStock(10, 10, 10, 10);
    AddWorkers(2);
    HandleOf<Clickable> object = Put<Clickable>({300, 420, 40, 40}, &row);
    GetParam().arrange(*object, *this);
    Hud().demolitionMode = GetParam().demolition;
    object->Update(0.0f);
    EXPECT_EQ(object->selectionRing->ringColour, GetParam().ring);
}

INSTANTIATE_TEST_SUITE_P(States, MapObjectRing, testing::ValuesIn(kRingCases),
                         [](const testing::TestParamInfo<RingCase>& info) {
                             return std::string(info.param.name);
                         });

// Puts buildings of several classes side by side under the same affordable row, so the differences
// in ring colour come from their class and state and not from the cost.
TEST_F(MapObjectLevel, BuildingsRingsByTheirClassAndPlace)
{
    Game::ObjectInfo row;
    Game::ObjectInfo upgrade;
    SetStock(10, 10, 10, 10);
    AddWorkers(2);
    auto house = Put<Game::House>({100, 420, 40, 40}, &row);
    auto stockedHouse = Put<Game::House>({200, 420, 40, 40}, &row);
    stockedHouse->storedInfo.FoodProfit = 1;
    auto upgradable = Put<Game::House>({300, 420, 40, 40}, &row);
    upgradable->upgradeInfo = &upgrade;
    auto ruins = Put<Game::Ruins>({400, 420, 40, 40}, &row);
    auto burnt = Put<Game::FoodFactory>({500, 420, 40, 40}, &row);
    burnt->burnt = true;
    auto plague = Put<Game::PlagueHouse>({600, 420, 40, 40}, &row);
    auto placed = Put<Game::FoodFactory>({700, 420, 40, 40}, &row);
    placed->buildPlace = New<Game::BuildPlace>();
    // The factory itself is in order; the unavailable place alone turns its ring red.
    Game::ObjectAs<Game::BuildPlace>(placed->buildPlace)->SetAvailable(false);
    Step();
    EXPECT_EQ(house->selectionRing->ringColour, Game::kRingYellow) << "nothing to do";
    EXPECT_EQ(stockedHouse->selectionRing->ringColour, Game::kRingGreen) << "stock to collect";
    EXPECT_EQ(upgradable->selectionRing->ringColour, Game::kRingGreen);
    EXPECT_EQ(ruins->selectionRing->ringColour, Game::kRingRed);
    EXPECT_EQ(burnt->selectionRing->ringColour, Game::kRingRed);
    EXPECT_EQ(plague->selectionRing->ringColour, Game::kRingYellow);
    EXPECT_EQ(placed->selectionRing->ringColour, Game::kRingRed) << "its place is not available";
    // A job at progress zero turns the same factory green although its place is still unavailable.
    placed->workProgress = 0.0f;
    Step();
    EXPECT_EQ(placed->selectionRing->ringColour, Game::kRingGreen) << "a job overrides";
}

// --- The pulses.

TEST_F(MapObjectLevel, APulseBlinksTwiceAtThreePerSecond)
{
    HandleOf<Clickable> object = Put<Clickable>({300, 420, 40, 40});
    object->SetHighlighted(0);
    EXPECT_EQ(object->highlightPulse, 0.0f);
    EXPECT_TRUE(object->highlightRising);
    object->Update(0.1f);
    // 0.1 s at three per second gives 0.3, and the hover fade follows the pulse.
    EXPECT_FLOAT_EQ(object->highlightPulse, 0.3f);
    EXPECT_FLOAT_EQ(object->hoverFade, 0.3f);
    // Starts at one because the update above was already the first frame of the pulse.
    int frames = 1;
    // A negative value marks the end of the pulse. The limit of 100 keeps a pulse that does not
    // end from hanging the test.
    while (object->highlightPulse >= 0.0f && frames < 100) {
        object->Update(0.1f);
        ++frames;
    }
    EXPECT_EQ(object->highlightBlinks, 2);
    // Two climbs and falls of 1/3 s each at 0.1 s a frame: 4 frames up, 4 down.
    EXPECT_EQ(frames, 16);
}

TEST_F(MapObjectLevel, ThePulsesExcludeEachOtherOnEveryRegisteredObject)
{
    HandleOf<Clickable> a = Put<Clickable>({300, 420, 40, 40});
    HandleOf<Clickable> b = Put<Clickable>({400, 420, 40, 40});
    // Both objects get a running attention pulse first, so the highlight below has something to
    // stop on itself and on its neighbour.
    a->SetHighlighted(1);
    a->Update(0.1f);
    b->SetHighlighted(1);
    b->Update(0.1f);
    a->SetHighlighted(0);
    EXPECT_EQ(a->attentionBlinks, 99) << "its own pulse B is told to stop";
    EXPECT_FALSE(a->attentionRising);
    EXPECT_EQ(b->attentionBlinks, 99) << "so is every other object's";

    // 30 frames of 0.05 s make 1.5 s, longer than the 4/3 s that two full blinks take, so the
    // handover is watched well past its start.
    for (int i = 0; i < 30; ++i) {
        a->Update(0.05f);
        EXPECT_FALSE(a->highlightPulse > 0.0f && a->attentionPulse > 0.0f)
            << "both pulses ran in frame " << i;
    }
    EXPECT_EQ(a->attentionPulse, -1.0f);

    a->SetHighlighted(0);
    a->Update(0.2f);
    const float running = a->highlightPulse;
    // Changed by hand so that the reset to zero shows; an unchanged count could pass without
    // SetHighlighted having touched it.
    a->highlightBlinks = 1;
    a->SetHighlighted(0);
    EXPECT_EQ(a->highlightPulse, running) << "a running pulse is not restarted";
    EXPECT_EQ(a->highlightBlinks, 0) << "only given its blinks again";
}

// --- Defaults and children.

TEST_F(MapObjectLevel, InitTakesOneRandomStepAndRestsTheIcons)
{
    // The generator's step written out again. Unsigned arithmetic wraps modulo 2^32, which the
    // sequence relies on.
    const auto after = [](uint32_t state) { return state * 214013u + 2531011u; };
    const uint32_t before = Random::Step();
    HandleOf<Clickable> object = New<Clickable>();
    // The upper 16 bits are scaled to the range 0 to 5: a value of 13107 gives 13107 / 65535 * 5 =
    // 1.
    EXPECT_FLOAT_EQ(object->flickerPhase,
                    static_cast<float>(after(before) >> 16) / 65535.0f * 5.0f);
    // One step was taken by the test and one by the object, so the next must be the second
    // successor of before. An extra draw in the object's setup would shift the sequence and fail
    // here.
    EXPECT_EQ(Random::Step(), after(after(before))) << "exactly one step";
    for (Game::InfoIcon* icon : {object->acceptTick.Get(), object->refusalCross.Get()}) {
        // With a limit of one cycle and an elapsed time this large, the icon starts out past its
        // animation instead of playing it on creation.
        EXPECT_EQ(icon->image->cycleLimit, 1);
        EXPECT_GE(icon->image->elapsed, 10000.0f);
    }
    EXPECT_FALSE(object->progressBar->visible);
    EXPECT_EQ(object->workProgress, -1.0f);
    EXPECT_FALSE(object->hasFreeUnits);
    EXPECT_TRUE(object->affordable);
    EXPECT_EQ(Game::ObjectOf(object->selectionRing->owner), object.Get());
}

TEST_F(MapObjectLevel, AddSizesTheSlotsAndRemoveOnlyHidesThePopUps)
{
    HandleOf<Clickable> object = Put<Clickable>({300, 420, 40, 40});
    // An assertion that stops the test, because the next line reads slot 0.
    ASSERT_EQ(object->workerSlots.Count(), 2);
    EXPECT_FALSE(object->workerSlots.At(0));
    EXPECT_GE(Level().objects.IndexOf(Handle(object->acceptTick)), 0);
    object->ShowCantUseThat();
    // Opened by hand, so that the closed state after the removal is a real change.
    object->cantUsePopUp->open = true;
    // A handle of its own, used below to look the pop-up up on the level after its object has been
    // removed.
    const Handle popUp = object->cantUsePopUp;

    Level().RemoveObject(object);
    Step();
    EXPECT_FALSE(object->cantUsePopUp->open);
    EXPECT_GE(Level().objects.IndexOf(popUp), 0) << "the pop-up stays on the level";
    EXPECT_LT(Level().objects.IndexOf(Handle(object->acceptTick)), 0);
    EXPECT_LT(Level().objects.IndexOf(Handle(object->selectionRing)), 0);

    // Off the level, nothing but its holders keeps it: the ring lets go.
    const int32_t entry = object->ownIndex;
    object.Release();
    // An entry without a block means the object is gone. The ring refers to its owner, so a ring
    // that kept that reference would hold the block here.
    EXPECT_EQ(ObjectTable::Instance->entries[entry].block, nullptr);
}

TEST_F(MapObjectLevel, ACastEmptiesItsSourceSoAChainPicksOneClass)
{
    // An untyped handle, as code has it when it must find out the class by trying one cast after
    // another.
    Handle source = New<Game::Ruins>();
    EXPECT_FALSE(Game::Cast<Game::PlagueHouse>(source));
    EXPECT_TRUE(source) << "a failed cast keeps the source";
    // The successful cast moves the reference out of source, so later casts in a chain find it
    // empty and fail; no second branch can run for the same object.
    HandleOf<Game::Ruins> ruins = Game::Cast<Game::Ruins>(source);
    EXPECT_TRUE(ruins);
    EXPECT_FALSE(source);
    EXPECT_TRUE(Game::IsRuinsObject(ruins));
    EXPECT_TRUE(Game::IsBuildingObject(ruins));
    EXPECT_FALSE(Game::IsPlagueHouse(ruins));
}

#ifdef KELVORS_COUNT_ALLOCATIONS
// Kept per thread, so allocations made by other threads during the measurement are not counted.
thread_local bool t_counting = false;
thread_local int t_allocations = 0;

// Runs inside the allocator for every allocation of the process, so it must not allocate itself.
void CountAllocation(const volatile void*, size_t)
{
    t_allocations += t_counting ? 1 : 0;
}
void IgnoreFree(const volatile void*) {}

TEST_F(MapObjectLevel, TheReadinessTestsAllocateNothing)
{
    // Static, so the hooks go in once even when the test is repeated in the same process; a second
    // installation would count each allocation twice. The call returns zero on failure.
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
    ASSERT_TRUE(installed);
    Game::ObjectInfo row;
    row.WoodCost = 3;
    row.PeopelsCost = 2;
    // Wood is 2 against a cost of 3, so the measured updates go through the unaffordable case.
    SetStock(1, 2, 3, 4);
    AddWorkers(4, 1);
    AddHut();
    HandleOf<Clickable> object = Put<Clickable>({300, 420, 40, 40}, &row);
    HandleOf<Game::House> house = Put<Game::House>({400, 420, 40, 40}, &row);
    // One uncounted update each, so that anything allocated on a first frame falls outside the
    // measurement.
    object->Update(0.017f);
    house->Update(0.017f);

    t_allocations = 0;
    t_counting = true;
    for (int i = 0; i < 10; ++i) {
        object->Update(0.017f);
        house->Update(0.017f);
        Level().CanAfford(&row, 0);
        Level().HasFreePeople(&row, 3);
    }
    // Counting stops before the expectation, because GoogleTest may allocate while it reports.
    t_counting = false;
    EXPECT_EQ(t_allocations, 0);
}
#endif

} // namespace
} // namespace mapobjecttest
