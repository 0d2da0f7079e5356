// The building base on level 1: its kind names and effects, its jobs run by
// their first worker, the cancel rules, the looks drawn by progress and ice,
// the fire's timeline and the watering, and the building wrappers.
#include "../objects/MapObjectLevel.h"

#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "buildings/House.h"
#include "buildings/Ruins.h"
#include "descriptors/GameObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "framework/core/Delegate.h"
#include "gamedata/TextInfo.h"
#include "gui/MeltingIcon.h"
#include "gui/ProgressBar.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"
#include "metadata/wrappers/DecorLight.h"
#include "objects/CostGroups.h"
#include "scenarios/ForestFireManager.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

using leveltest::Near;
using leveltest::Pixel;
using leveltest::Rgb;

// Whole numbers, because the placement stores the spot as integers and would cut off a fraction.
constexpr FloatPoint kSpot{300.0f, 300.0f};

class BuildingObjectTest : public MapObjectLevel {
protected:
    // A house of the first kind standing at the spot, with its own placement.
    HandleOf<Game::House> PlaceHouse(Game::ObjectInfo* row = nullptr)
    {
        placement.X = static_cast<int32_t>(kSpot.x);
        placement.Y = static_cast<int32_t>(kSpot.y);
        HandleOf<Game::House> house = New<Game::House>();
        house->typeDescriptor = &kind;
        house->instanceDescriptor = &placement;
        // Without a row the house keeps the action info it was created with; tests that check
        // costs pass their own.
        if (row != nullptr) {
            house->actionInfo = row;
        }
        house->reachable = true;
        // Needs both descriptors set first. Tests read x, y, w and h straight after this helper,
        // without a step in between.
        house->UpdateBounds();
        Game::GameScreen::Add(gGame->currentLevel, house);
        return house;
    }

    // Calls the delegate as the step's unit would.
    static void Run(const Delegate& callback, float elapsed, float duration)
    {
        // A fresh step carries the times, so progress is exact and no worker has to walk: elapsed
        // 2 of duration 4 reads as one half.
        HandleOf<Game::Task> step = New<Game::Task>(Handle());
        step->elapsed = elapsed;
        step->duration = duration;
        callback.Invoke(step);
    }

    // The work itself is step 0 of each unit's plan; carrying or waiting comes in the later steps.
    static HandleOf<Game::Task> WorkStepOf(const Game::GlobalTask& job, int32_t unit)
    {
        return HandleOf<Game::Task>(HandleOf<Game::Task>(job.workPlans.At(unit))->steps.At(0));
    }

    // Takes the newest job, so it must be called right after the one under test was queued, and
    // with an empty queue the index would be -1.
    static HandleOf<Game::GlobalTask> QueuedJob()
    {
        return HandleOf<Game::GlobalTask>(WorkerJobs().queue.At(WorkerJobs().queue.Count() - 1));
    }

    // Houses hold a pointer to this placement, so it lives in the fixture and not in PlaceHouse.
    // All houses of one test share it and stand on the same spot.
    Game::GameObjectEditor placement;
};

TEST_F(BuildingObjectTest, KindNamesNameTheEffectsAndTheMainBuildingNeverBurns)
{
    HandleOf<Game::House> house = New<Game::House>();
    // Must come before InitBuilding, which looks up the effects by kind name: number 3 gives
    // House3 and so the House3 descriptors.
    house->kindNumber = 3;
    EXPECT_EQ(house->KindName(), String("House3"));
    house->InitBuilding();
    EXPECT_EQ(house->boostEffect->sourceDescriptor,
              Game::GameObjectEditor::GetOrCreate(String("Objects\\House3\\BoostParticles")));
    ASSERT_GT(house->smokeEffects.Count(), 0) << "the house record lists smoke";
    // Number 0 is expected on the last smoke effect, not the first; with a single smoke the two
    // are the same.
    EXPECT_EQ(house->smokeEffects.At(house->smokeEffects.Count() - 1)->sourceDescriptor,
              Game::GameObjectEditor::GetOrCreate(String("Objects\\House3\\burnSmokeParticles_0")));
    EXPECT_EQ(house->burnTime, 10.0f);

    HandleOf<Game::Ruins> ruins = New<Game::Ruins>();
    EXPECT_EQ(ruins->KindName(), String("Building"));
    HandleOf<Game::MainBuilding> main = New<Game::MainBuilding>();
    EXPECT_EQ(main->KindName(), String("Building"));
    EXPECT_FALSE(main->canBurn);
    EXPECT_EQ(main->smokeEffects.Count(), 0) << "its record lists smoke, but it cannot burn";
    // Ignite has to respect canBurn by itself, as this call goes straight to it.
    main->Ignite();
    EXPECT_FALSE(main->burning);
}

TEST_F(BuildingObjectTest, OnlyTheFirstWorkerDrivesTheBuildAndTheBarSnapsWhenItEnds)
{
    Game::ObjectInfo row;
    // Four seconds of work make the fractions below easy to follow, and three workers show that
    // extra hands do not report progress of their own.
    row.TimeCost = 4.0f;
    row.WoodCost = 3;
    row.PeopelsCost = 3;
    SetStock(0, 10, 0, 0);
    HandleOf<Game::House> house = PlaceHouse(&row);
    house->StartBuildJob();
    // Zero means that a job is waiting or just begun; -1, checked at the end, means that there is
    // none.
    EXPECT_EQ(house->workProgress, 0.0f);
    EXPECT_EQ(Level().ResourceAmounts()[1], 7);
    HandleOf<Game::GlobalTask> job = QueuedJob();
    ASSERT_EQ(job->workPlans.Count(), 3);
    EXPECT_EQ(job->cost.WoodProfit, 3);
    for (int32_t unit = 0; unit < 3; ++unit) {
        EXPECT_EQ(WorkStepOf(*job, unit)->action, String("build"));
        // Progress is bound to unit 0 alone. If the others reported as well, each would overwrite
        // the building's progress with its own elapsed time.
        EXPECT_EQ(WorkStepOf(*job, unit)->onProgress.IsEmpty(), unit != 0);
    }
    Step();
    EXPECT_FALSE(house->workBar->visible) << "queued, not running";
    EXPECT_FALSE(house->buildDust->playing);
    // 2 of 4 seconds gives 0.5. The callback only records the progress; the bar and the dust
    // follow in the next Update.
    Run(WorkStepOf(*job, 0)->onProgress, 2.0f, 4.0f);
    EXPECT_EQ(house->buildProgress, 0.5f);
    house->Update(0.017f);
    EXPECT_TRUE(house->workBar->visible);
    EXPECT_TRUE(house->buildDust->playing);
    // 3.8 of 4 seconds is 0.95, close enough to the end for the dust to have stopped while the
    // work still runs.
    Run(WorkStepOf(*job, 0)->onProgress, 3.8f, 4.0f);
    house->Update(0.017f);
    EXPECT_FALSE(house->buildDust->playing) << "the dust settles before the end";
    // Finishing is called with the bar last updated at 0.95, so the full bar after the step must
    // come from the finish and not from a progress report.
    Run(WorkStepOf(*job, 0)->onFinish, 4.0f, 4.0f);
    Step();
    EXPECT_EQ(house->workProgress, -1.0f);
    EXPECT_EQ(house->workBar->value, 1.0f) << "0.95 snaps to full";
    EXPECT_FALSE(house->workBar->visible);
    EXPECT_TRUE(house->upgradeEffect->playing);
}

TEST_F(BuildingObjectTest, CancelRemovesAnUnstartedSiteKeepsARepairAndADemolitionMark)
{
    Game::ObjectInfo row;
    row.WoodCost = 4;
    row.PeopelsCost = 1;
    row.DemolitionStoneCost = 2;
    row.DemolitionPeopelsCost = 1;
    SetStock(0, 10, 10, 0);
    HandleOf<Game::BuildPlace> place = Put<Game::BuildPlace>({200.0f, 200.0f, 40.0f, 40.0f});
    // Marked as occupied by hand, because PlaceHouse puts the house on the level without going
    // through the place. Otherwise the check that cancelling frees it would prove nothing.
    place->empty = false;
    HandleOf<Game::House> site = PlaceHouse(&row);
    site->buildPlace = place;
    // Takes 4 of the 10 wood, so a stock of 10 after the cancel means that the whole cost came
    // back.
    site->StartBuildJob();
    site->CancelAction();
    EXPECT_TRUE(site->flaggedForRemoval);
    EXPECT_TRUE(place->empty);
    EXPECT_EQ(Level().ResourceAmounts()[1], 10) << "refunded";

    HandleOf<Game::House> broken = PlaceHouse(&row);
    // Full progress together with the broken flag is what separates a repair from a new site:
    // cancelling must not remove a building that already stood.
    broken->buildProgress = 1.0f;
    broken->SetBroken();
    broken->StartRepairJob();
    broken->CancelAction();
    EXPECT_FALSE(broken->flaggedForRemoval);
    EXPECT_TRUE(broken->broken);

    HandleOf<Game::House> built = PlaceHouse(&row);
    built->buildProgress = 1.0f;
    built->StartDemolitionJob();
    // Demolition is paid in advance as well: 10 - 2 = 8 stone, and back to 10 when it is
    // cancelled.
    EXPECT_EQ(Level().ResourceAmounts()[2], 8);
    built->CancelAction();
    EXPECT_EQ(Level().ResourceAmounts()[2], 10);
    EXPECT_TRUE(built->demolishing) << "kept until the next demolition";
    EXPECT_FALSE(built->flaggedForRemoval);
    // Covers all three cases at once: each cancel must have taken its own job out of the queue.
    EXPECT_EQ(WorkerJobCount(), 0);
}

TEST_F(BuildingObjectTest, DemolitionLeavesTheModeAndItsWorkerCarriesProfitsPlusStock)
{
    Game::ObjectInfo row;
    row.DemolitionPeopelsCost = 2;
    row.DemolitionWoodProfit = 3;
    // Enough workers to staff the DemolitionPeopelsCost of 2, since the job starts through
    // DoAction as a click would.
    AddWorkers(2);
    // The mode steers DoAction to demolition. It is switched off again once the job is given, so
    // the next click acts normally.
    Hud().demolitionMode = true;
    HandleOf<Game::House> house = PlaceHouse(&row);
    house->buildProgress = 1.0f;
    house->storedInfo.WoodProfit = 5;
    house->DoAction();
    EXPECT_FALSE(Level().DemolitionMode());
    HandleOf<Game::GlobalTask> job = QueuedJob();
    // The second worker's plan is checked, to show that carrying is not left to the first one.
    const HandleOf<Game::Task> plan(job->workPlans.At(1));
    ASSERT_EQ(plan->steps.Count(), 2);
    EXPECT_EQ(HandleOf<Game::Task>(plan->steps.At(1))->action, String("carry"));

    HandleOf<Game::Worker> worker = New<Game::Worker>();
    HandleOf<Game::Task> step = WorkStepOf(*job, 0);
    // The unit must be set before the callbacks run, because the finish loads the goods onto the
    // step's own worker.
    step->unit = worker;
    step->onStart.Invoke(step);
    EXPECT_FALSE(house->demolishable);
    step->onFinish.Invoke(step);
    // The 3 wood of demolition profit and the 5 still stored in the house make 8.
    EXPECT_EQ(worker->carriedLoad.WoodProfit, 8);
    EXPECT_TRUE(house->flaggedForRemoval);
    EXPECT_FALSE(house->demolishing);
}

TEST_F(BuildingObjectTest, ABurntOutBuildingRefusesWithOneRedPopUpAndStillRepairs)
{
    Game::ObjectInfo row;
    row.PeopelsCost = 1;
    HandleOf<Game::House> house = PlaceHouse(&row);
    house->buildProgress = 1.0f;
    // Burnt and broken together make the case that refuses; a building that is only broken is
    // repaired without the pop-up.
    house->burnt = true;
    house->SetBroken();
    // The base's action, which a house's own click refines.
    house->Game::BuildingObject::DoAction();
    // The action above has already shown the pop-up, so this second request must not add another.
    house->ShowCannotRepairPopUp();
    int shown = 0;
    for (Game::PopUpWindow* popUp : ObjectsOf<Game::PopUpWindow>()) {
        // Counts by text rather than by number of windows, so other pop-ups on the level do not
        // disturb the result.
        shown += ItemSays(*popUp, 0, 0, Said("ruins cant be repaired")) ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    const auto* item = Game::ObjectAs<Game::TextInfo>(house->ruinsPopUp->rows.At(0).At(0));
    const Color colour = item->DrawColour();
    EXPECT_EQ(colour.r, 191);
    EXPECT_EQ(colour.g, 0);
    EXPECT_EQ(colour.b, 0);
    EXPECT_EQ(WorkerJobCount(), 1) << "repaired all the same";
}

TEST_F(BuildingObjectTest, FireGlowsFullAtFiveSecondsFlamesAtTwoThirdsAndBurnsOutAtTen)
{
    HandleOf<Game::House> house = PlaceHouse();
    house->buildProgress = 1.0f;
    house->Ignite();
    EXPECT_TRUE(house->burning);
    // Times are counted from ignition. Glow grows by a fifth each second and intensity by 0.15,
    // both capped at 1: at 2.5 s that is 0.5 and 0.375, and intensity is full at 1 / 0.15 = 6.67
    // s. The building is burnt only after all ten seconds.
    const struct {
        float seconds;
        float glow;
        float intensity;
        bool burnt;
    } timeline[] = {{2.5f, 0.5f, 0.375f, false},
                    {5.0f, 1.0f, 0.75f, false},
                    {20.0f / 3.0f, 1.0f, 1.0f, false},
                    {10.0f, 1.0f, 1.0f, true}};
    float elapsed = 0.0f;
    for (const auto& point : timeline) {
        // UpdateFire takes the time since the last call, while the table holds times since
        // ignition; the second row therefore passes 5 - 2.5 = 2.5 s.
        house->UpdateFire(point.seconds - elapsed);
        elapsed = point.seconds;
        // A small tolerance, as 20/3 has no exact float and the steps add up their rounding.
        EXPECT_NEAR(house->GetGlow(), point.glow, 1e-4f) << point.seconds;
        EXPECT_NEAR(house->GetFireIntensity(), point.intensity, 1e-4f) << point.seconds;
        EXPECT_EQ(house->burnt, point.burnt) << point.seconds;
    }
    ASSERT_GT(house->smokeEffects.Count(), 0);
    EXPECT_TRUE(house->smokeEffects.At(0)->playing);
    // The smoke is anchored to the middle of the building, not to its left edge.
    EXPECT_EQ(house->smokeEffects.At(0)->anchor.x, house->x + house->w / 2.0f);
}

TEST_F(BuildingObjectTest, WateringPutsTheFireOutIntoTheBurnedText)
{
    Game::ObjectInfo row;
    row.TimeCost = 2.0f;
    row.PeopelsCost = 3;
    HandleOf<Game::House> house = PlaceHouse(&row);
    // Burning work takes its costs from its own info, separate from the build row; here both point
    // to the same row.
    house->burningInfo = &row;
    house->burnedTextKey = String("burned house");
    house->Ignite();
    house->DoBurningAction();
    HandleOf<Game::GlobalTask> job = QueuedJob();
    EXPECT_EQ(WorkStepOf(*job, 0)->action, String("water"));
    const HandleOf<Game::Task> wait(HandleOf<Game::Task>(job->workPlans.At(2))->steps.At(1));
    // The third worker's wait is only bounded, between 2 and 2.5 seconds, so the test does not
    // depend on the exact value.
    EXPECT_GE(wait->duration, 2.0f);
    EXPECT_LE(wait->duration, 2.5f);
    // The fire ends as soon as watering starts, not when it is done, and the building counts as
    // burnt from then on.
    Run(WorkStepOf(*job, 0)->onStart, 0.0f, 2.0f);
    EXPECT_FALSE(house->burning);
    EXPECT_TRUE(house->burnt);
    Run(WorkStepOf(*job, 0)->onProgress, 1.0f, 2.0f);
    // One of two seconds leaves the level at 0.5. That gives the glow of 1 and the intensity of
    // 0.75 which a fire has after five seconds.
    EXPECT_EQ(house->burnLevel, 0.5f);
    EXPECT_EQ(house->GetGlow(), 1.0f);
    EXPECT_EQ(house->GetFireIntensity(), 0.75f);
    Run(WorkStepOf(*job, 0)->onFinish, 2.0f, 2.0f);
    // The text changes only through the finish callback, with the key given above.
    EXPECT_EQ(house->textKey, String("burned house"));
    EXPECT_TRUE(house->IsBurntOut());
}

TEST_F(BuildingObjectTest, FrostFormsInASecondAndTheMeltShowsUntilAQuarter)
{
    HandleOf<Game::House> house = PlaceHouse();
    house->frozen = true;
    // Ice grows by one per second while frozen is set, so half a second gives 0.5; the frost does
    // not need to be complete to block selection.
    house->Update(0.5f);
    EXPECT_EQ(house->iceLevel, 0.5f);
    EXPECT_FALSE(house->selectable);
    house->frozen = false;
    house->Update(1.0f);
    EXPECT_TRUE(house->meltingIcon->shown);
    EXPECT_TRUE(house->iceWaterEffects[0]->playing);
    // The melt began at the 0.5 reached above. After 1 + 4.1 = 5.1 s the icon and the water must
    // both have stopped.
    house->Update(4.1f);
    EXPECT_FALSE(house->IsFrozen());
    EXPECT_FALSE(house->meltingIcon->shown);
    EXPECT_FALSE(house->iceWaterEffects[2]->playing);
}

// --- The looks, read back from the frame.

// Drawn as every building class draws: its body, then its ice.
class IcyHouse : public Game::House {
public:
    // The order matters: the ice is blended over the body, and the curve test mixes the bare and
    // the iced colour on that basis.
    void Draw(Renderer* renderer) override
    {
        DrawBody(renderer);
        DrawIce(renderer);
    }
};

class BuildingLooksTest : public BuildingObjectTest {
protected:
    // Draws a new frame without stepping the game, so fields set just before the call show exactly
    // as they were set.
    static Rgb DrawnAt(int x, int y) { return Pixel(DrawFrame(), x, y); }
};

TEST_F(BuildingLooksTest, HalfwayTheLowerHalfOfTheBuildingShows)
{
    HandleOf<Game::House> house = PlaceHouse();
    const int left = static_cast<int>(house->x + house->w / 2.0f);
    // The sample points lie on either side of the middle: 0.4 of the height is just above the cut
    // at half progress, 0.85 well below it.
    const int upper = static_cast<int>(house->y + house->h * 0.4f);
    const int lower = static_cast<int>(house->y + house->h * 0.85f);
    house->buildProgress = 1.0f;
    Step();
    const Rgb wholeUpper = DrawnAt(left, upper);
    const Rgb wholeLower = DrawnAt(left, lower);
    // No step follows, so these two fields are the only difference between the whole and the half
    // picture.
    house->buildProgress = 0.5f;
    house->demolishing = true;
    const Rgb halfUpper = DrawnAt(left, upper);
    const Rgb halfLower = DrawnAt(left, lower);
    // A tolerance of 2 would catch a sprite that was shifted or squeezed to half its height
    // instead of being cut.
    EXPECT_TRUE(Near(halfLower, wholeLower, 2)) << "the lower half stays in place";
    EXPECT_FALSE(Near(halfUpper, wholeUpper, 20)) << "the upper half is not drawn";
}

TEST_F(BuildingLooksTest, IceFollowsTheEaseOutCurveOnASnowyPlace)
{
    placement.X = static_cast<int32_t>(kSpot.x);
    placement.Y = static_cast<int32_t>(kSpot.y);
    // Put together by hand because PlaceHouse makes a plain House; the descriptors and bounds are
    // needed just the same.
    HandleOf<IcyHouse> house = New<IcyHouse>();
    house->typeDescriptor = &kind;
    house->instanceDescriptor = &placement;
    house->buildProgress = 1.0f;
    Game::GameScreen::Add(gGame->currentLevel, house);
    HandleOf<Game::BuildPlace> place = Put<Game::BuildPlace>({0.0f, 0.0f, 1.0f, 1.0f});
    Game::GameObjectEditor snowy;
    // Snow is read from the placement of the build place, not of the house, hence the second
    // placement.
    snowy.Snow = true;
    place->instanceDescriptor = &snowy;
    house->buildPlace = place;
    house->UpdateBounds();
    Step();
    const MetadataNative::BuildingFields& record = *house->buildingFields->record;
    // A point inside the ice image, 64 right and 100 down from where the record's offset puts it.
    const int px = static_cast<int>(house->x) + record.IceOffset.x + 64;
    const int py = static_cast<int>(house->y) + record.IceOffset.y + 100;
    // Opacity is not proportional to the level: from 0.125 to 0.25 it gains 9 of 255, from 0.25 to
    // 0.5 another 160. The middle value is 1 - (1 - 0.5)² = 0.75, which is 191.25 of 255 cut to
    // 191.
    const struct {
        float level;
        float alpha;
    } cases[] = {{0.0f, 0.0f},
                 {0.125f, 22.0f / 255.0f},
                 {0.25f, 31.0f / 255.0f},
                 {0.5f, 191.0f / 255.0f},
                 {1.0f, 1.0f}};
    house->iceLevel = 0.0f;
    const Rgb bare = DrawnAt(px, py);
    house->iceLevel = 1.0f;
    const Rgb full = DrawnAt(px, py);
    // If the two colours were alike, each mix below would match whatever the opacity, so the test
    // stops here.
    ASSERT_FALSE(Near(full, bare, 20)) << "the ice shows there";
    for (const auto& c : cases) {
        house->iceLevel = c.level;
        const Rgb shown = DrawnAt(px, py);
        // Plain blending between the two frames. A channel of 100 when bare and 200 when iced
        // should read 174 at 191/255.
        const Rgb mixed{static_cast<int>(bare.r + (full.r - bare.r) * c.alpha),
                        static_cast<int>(bare.g + (full.g - bare.g) * c.alpha),
                        static_cast<int>(bare.b + (full.b - bare.b) * c.alpha)};
        // The crust's own alpha and the level's meet in eight bits.
        EXPECT_TRUE(Near(shown, mixed, 4)) << c.level << ": " << shown.r << ' ' << shown.g;
    }
}

TEST_F(BuildingLooksTest, FestiveLightsTwinkleEachInItsOwnPhaseOnlyOnAFestivePlace)
{
    HandleOf<Game::House> house = PlaceHouse();
    house->buildProgress = 1.0f;
    HandleOf<Game::BuildPlace> place = Put<Game::BuildPlace>({0.0f, 0.0f, 1.0f, 1.0f});
    house->buildPlace = place;
    Step();
    const Game::Metadata::DecorLight& decor = *house->buildingFields->GetDecorLight();
    // The first bulb's middle; the bulb image is centred on its point.
    const Game::IntPoint bulb = decor.GetLightListItem(0);
    const int bx = static_cast<int>(house->x) + decor.record->Offset.x + bulb.x;
    const int by = static_cast<int>(house->y) + decor.record->Offset.y + bulb.y;
    // The twinkle runs sin(4 t + i): the first bulb at its brightest, then out.
    const float brightest = 0.3926991f;
    // With i = 0, four times the brighter clock is pi/2, where the sine is 1, and four times this
    // one is 3 pi/2, where it is -1. Other bulbs are shifted by their index, so these times suit
    // the first bulb only.
    const float dark = 1.1780972f;
    // Sets the clock directly and draws without a step, so time does not run on between samples.
    // The channels are summed because only brightness counts, not the bulb's hue.
    const auto bulbAt = [&](float festive, float clock) {
        place->festiveFactor = festive;
        house->clock = clock;
        const Rgb shown = DrawnAt(bx, by);
        return shown.r + shown.g + shown.b;
    };
    // Also shows that nothing else at this pixel depends on the clock, so the difference in the
    // next check comes from the bulb.
    EXPECT_EQ(bulbAt(0.0f, brightest), bulbAt(0.0f, dark)) << "no lights off the festive levels";
    EXPECT_GT(bulbAt(1.0f, brightest), bulbAt(1.0f, dark) + 60) << "lit at its peak, out at 3/8 pi";
}

// --- The wrappers.

TEST_F(BuildingObjectTest, WrappersHandOutOneSubWrapperEachAndHousesOwnTheirs)
{
    MetadataNative::Buildings& buildings = MetadataNative::Metadata::Instance()->Objects.Buildings;
    HandleOf<Game::Metadata::DruidHut> hut = New<Game::Metadata::DruidHut>(&buildings.DruidHut);
    // Compares handles, not contents: asking twice must give the same wrapper object.
    EXPECT_EQ(hut->GetFields(), hut->GetFields());
    HandleOf<Game::Metadata::House> first = New<Game::Metadata::House>(&buildings.Houses.House2);
    HandleOf<Game::Metadata::House> second = New<Game::Metadata::House>(&buildings.Houses.House2);
    EXPECT_EQ(first->GetFactoriesField(), first->GetFactoriesField());
    // Two wrappers over the same House2 record keep separate sub-wrappers, yet the next check
    // finds a single shared record underneath.
    EXPECT_NE(first->GetFactoriesField(), second->GetFactoriesField());
    EXPECT_EQ(first->GetFactoriesField()->GetFields()->record,
              second->GetFactoriesField()->GetFields()->record);
}

} // namespace
} // namespace mapobjecttest
