// The tic-tac-toe spectators on level 1's open grass: the zones the factory
// makes from a level, the one it refuses, the settlers walking in two per
// side and one more per arrival until every zone holds a fan, and a fan's
// idling, calming and cheering cycle by cycle.
#include "../buildings/QuestLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "flow/GameScreen.h"
#include "objects/Animation.h"
#include "scenarios/Fan.h"
#include "scenarios/FanManager.h"
#include "scenarios/FanZone.h"
#include "scenarios/TicTacToeSpawnZone.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

namespace {

using Game::Fan;
using Game::FanManager;
using Game::FanZone;
using Game::TicTacToeSpawnZone;

// Five kelvor zones and two Indian ones between the two sides' spawn zones.
constexpr const char* kSpectatorZones =
    R"(<editor name="Objects\QuestItems\tic_tac_spawnZone" type="3" x="100" y="600" order="1"/>
       <editor name="Objects\QuestItems\tic_tac_spawnZone" type="3" x="900" y="600" order="0"/>
       <editor name="Objects\fan_kelvor_se" type="3" x="200" y="520"/>
       <editor name="Objects\fan_kelvor_se" type="3" x="240" y="520"/>
       <editor name="Objects\fan_kelvor_sw" type="3" x="280" y="520"/>
       <editor name="Objects\fan_kelvor_sw" type="3" x="320" y="520"/>
       <editor name="Objects\fan_kelvor_sw" type="3" x="360" y="520"/>
       <editor name="Objects\fan_indian_sw" type="3" x="700" y="520"/>
       <editor name="Objects\fan_indian_se" type="3" x="740" y="520"/>)";

class FanManagerTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) + kSpectatorZones;
        QuestLevel::SetUp();
        OpenWalkMap();
        Map().Refresh(true, false);
    }
    void TearDown() override
    {
        manager.Release();
        QuestLevel::TearDown();
    }

    // The spawn zones by their order: 0 the Indians', others the kelvors'.
    static Array<Handle> SpawnZones(bool indian)
    {
        Array<Handle> zones;
        for (TicTacToeSpawnZone* zone : ObjectsOf<TicTacToeSpawnZone>()) {
            if ((zone->instanceDescriptor->Order == 0) == indian) {
                zones.Add(Handle(zone->ownIndex));
            }
        }
        return zones;
    }
    FanManager& Started()
    {
        manager = New<FanManager>();
        manager->Start(SpawnZones(false), SpawnZones(true));
        return *manager;
    }
    static std::set<int32_t> Walkers()
    {
        std::set<int32_t> walkers;
        for (Game::Worker* worker : ObjectsOf<Game::Worker>()) {
            walkers.insert(worker->ownIndex);
        }
        return walkers;
    }

    HandleOf<FanManager> manager;
};

TEST_F(FanManagerTest, TheFactoryMakesTheZonesOfALevel)
{
    EXPECT_EQ(Log().find("has no class yet"), std::string::npos) << Log();
    ASSERT_EQ(ObjectsOf<TicTacToeSpawnZone>().size(), 2u);
    const TicTacToeSpawnZone& spawn = *ObjectsOf<TicTacToeSpawnZone>().at(0);
    EXPECT_EQ((std::array{spawn.x, spawn.y, spawn.w, spawn.h}),
              (std::array{100.0f, 600.0f, 50.0f, 50.0f}));
    const std::vector<FanZone*> zones = ObjectsOf<FanZone>();
    ASSERT_EQ(zones.size(), 7u);
    std::vector<int32_t> variants;
    for (const FanZone* zone : zones) {
        variants.push_back(zone->variant);
        EXPECT_FALSE(zone->occupied || zone->acceptsTouch || zone->selectable);
        EXPECT_EQ(zone->outlineIndex, 0);
    }
    EXPECT_EQ(variants, (std::vector<int32_t>{0, 0, 1, 1, 1, 10, 11}));
    EXPECT_EQ((std::array{zones.at(0)->x, zones.at(0)->y, zones.at(0)->w, zones.at(0)->h}),
              (std::array{200.0f, 520.0f, 20.0f, 20.0f}));
}

// A zone of another variant would give its fan nothing to play.
TEST_F(FanManagerTest, AZoneOfAVariantWithoutAFanIsNotMade)
{
    for (int32_t variant : {2, 9, 12, -1}) {
        Game::FanEditor type;
        type.Name = String("Objects\\fan_made_here");
        type.Variant = variant;
        Game::GameObjectEditor placed;
        EXPECT_TRUE(Level().CreateObject(&type, &placed).IsNull()) << variant;
        EXPECT_NE(Log().find("is a Game::FanZone of variant " + std::to_string(variant)),
                  std::string::npos)
            << Log();
    }
}

// Two of each side set off at once; each arrival sends one more of its side
// until every zone is taken; a second invitation then sends nobody.
TEST_F(FanManagerTest, SpectatorsWalkInTwoPerSideThenOnePerArrival)
{
    const std::set<int32_t> before = Walkers();
    FanManager& fans = Started();
    ASSERT_EQ(fans.freeKelvorZones.Count(), 5);
    ASSERT_EQ(fans.freeIndianZones.Count(), 2);
    fans.InviteFans();
    EXPECT_EQ(fans.kelvorPending, 3);
    EXPECT_EQ(fans.indianPending, 0);
    EXPECT_EQ(fans.freeKelvorZones.Count(), 3);
    EXPECT_EQ(fans.freeIndianZones.Count(), 0);

    std::set<int32_t> spectators;
    size_t mostAtOnce = 0;
    const bool filled = StepUntil(40 * kStepsPerSecond, [&] {
        std::set<int32_t> walking;
        for (int32_t walker : Walkers()) {
            if (before.count(walker) == 0) {
                walking.insert(walker);
                spectators.insert(walker);
            }
        }
        mostAtOnce = std::max(mostAtOnce, walking.size());
        return fans.kelvorFans.Count() == 5 && fans.indianFans.Count() == 2 && walking.empty();
    });
    ASSERT_TRUE(filled) << fans.kelvorFans.Count() << " " << fans.indianFans.Count();
    EXPECT_EQ(spectators.size(), 7u);
    EXPECT_EQ(mostAtOnce, 4u);
    EXPECT_EQ(fans.kelvorPending, 0);
    for (FanZone* zone : ObjectsOf<FanZone>()) {
        EXPECT_TRUE(zone->occupied);
        EXPECT_EQ(zone->outlineIndex, FanZone::kTakenFootprint);
    }
    // Each fan stands where its settler stopped: on its zone's middle.
    for (const HandleOf<Fan>& fan : fans.kelvorFans) {
        const auto near = [&](const FanZone* zone) {
            return std::abs(fan->x - zone->x - 10.0f) < 6.0f &&
                   std::abs(fan->y - zone->y - 10.0f) < 6.0f;
        };
        const std::vector<FanZone*> zones = ObjectsOf<FanZone>();
        EXPECT_TRUE(std::any_of(zones.begin(), zones.end(), near)) << fan->x << "," << fan->y;
    }
    EXPECT_EQ(ObjectsOf<Fan>().size(), 7u);

    fans.InviteFans();
    Step();
    EXPECT_EQ(fans.kelvorPending + fans.indianPending, 0);
    EXPECT_EQ(Walkers(), before);
}

// A spectator stopped anywhere but at a fan zone leaves without a fan.
TEST_F(FanManagerTest, AnArrivalAwayFromAFanZoneMakesNoFan)
{
    FanManager& fans = Started();
    HandleOf<Game::Worker> walker = Game::NewWorker();
    Game::GameScreen::Add(gGame->currentScreen, walker);
    HandleOf<Game::Task> step = New<Game::Task>(walker, String("idle"), false, 1.0f);
    step->currentTarget = Level().mainBuilding;
    fans.OnFanArrived(step);
    Step();
    EXPECT_TRUE(ObjectsOf<Fan>().empty());
    EXPECT_EQ(Level().objects.IndexOf(walker), -1);
}

class FanTest : public FanManagerTest {
protected:
    HandleOf<Fan> Standing(int32_t variant)
    {
        HandleOf<Fan> fan = New<Fan>(variant);
        Game::GameScreen::Add(gGame->currentScreen, fan);
        return fan;
    }
    // Steps through the end of the fan's current cycle (the step on which
    // the next animation is chosen); the steps taken, -1 when it never ends.
    int UntilCycleEnds(const Fan& fan)
    {
        for (int i = 1; i < 20 * kStepsPerSecond; ++i) {
            const bool ends = fan.currentAnimation->IsCycleDone();
            Step();
            if (ends) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(FanTest, EachVariantPlaysItsOwnSideMirroredOrNot)
{
    struct Case {
        int32_t variant;
        bool mirrored;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{10, false}, Case{11, true}}) {
        HandleOf<Fan> fan = Standing(c.variant);
        ASSERT_EQ(fan->idleAnimations.Count(), 1) << c.variant;
        ASSERT_EQ(fan->cheerAnimations.Count(), 2) << c.variant;
        EXPECT_EQ(fan->currentAnimation, fan->idleAnimations.At(0));
        EXPECT_EQ(fan->cheerAnimations.At(1)->mirrorX, c.mirrored) << c.variant;
        EXPECT_EQ(fan->repeats, 0);
    }
    EXPECT_NE(Standing(0)->idleAnimations.At(0)->sprite,
              Standing(10)->idleAnimations.At(0)->sprite);
}

// A cheer asked for mid-cycle waits for the cycle's end, then plays 1 +
// repeats cycles before the fan idles again. The idle figure is one frame,
// so its cycle ends on the next step; a cheer's takes a second.
TEST_F(FanTest, ACheerStartsAtTheCycleEndAndPlaysItsRepeats)
{
    HandleOf<Fan> fan = Standing(10);
    const Handle idle = fan->currentAnimation;
    fan->Cheer();
    ASSERT_TRUE(fan->cheerAnimation);
    ASSERT_EQ(UntilCycleEnds(*fan), 1);
    const Handle first = fan->currentAnimation;
    EXPECT_NE(first, idle);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return fan->currentAnimation->frame > 1; }));

    fan->Cheer();
    const Handle next = fan->cheerAnimation;
    const int32_t repeats = fan->repeats;
    EXPECT_TRUE(repeats == 3 || repeats == 4) << repeats;
    Step();
    EXPECT_EQ(fan->currentAnimation, first);
    EXPECT_GT(fan->currentAnimation->frame, 1) << "not before the cycle ends";
    EXPECT_GT(UntilCycleEnds(*fan), 10);
    EXPECT_EQ(fan->currentAnimation, next);
    EXPECT_FALSE(fan->cheerAnimation);
    EXPECT_EQ(fan->currentAnimation->frame, 0);
    for (int cycle = 0; cycle < repeats; ++cycle) {
        EXPECT_GT(UntilCycleEnds(*fan), 10);
        EXPECT_EQ(fan->currentAnimation, next) << cycle;
    }
    EXPECT_GT(UntilCycleEnds(*fan), 10);
    EXPECT_EQ(fan->currentAnimation, idle);
}

TEST_F(FanTest, ACalmedFanKeepsItsAnimationForItsRepeats)
{
    HandleOf<Fan> fan = Standing(0);
    fan->Calm();
    EXPECT_FALSE(fan->cheerAnimation);
    const int32_t repeats = fan->repeats;
    EXPECT_TRUE(repeats == 3 || repeats == 4) << repeats;
    for (int cycle = 0; cycle < repeats; ++cycle) {
        ASSERT_GT(UntilCycleEnds(*fan), 0);
    }
    EXPECT_EQ(fan->repeats, 0);
}

// The sides cheer or calm by the round's result; kelvors first.
TEST_F(FanTest, TheManagerCheersOneSideAndCalmsTheOther)
{
    FanManager& fans = Started();
    fans.kelvorFans.Add(Standing(0));
    fans.indianFans.Add(Standing(10));
    fans.CheerKelvors();
    EXPECT_TRUE(fans.kelvorFans.At(0)->cheerAnimation);
    EXPECT_FALSE(fans.indianFans.At(0)->cheerAnimation);
    EXPECT_GE(fans.indianFans.At(0)->repeats, 3);
    fans.kelvorFans.At(0)->cheerAnimation.Release();
    fans.CheerIndians();
    EXPECT_FALSE(fans.kelvorFans.At(0)->cheerAnimation);
    EXPECT_TRUE(fans.indianFans.At(0)->cheerAnimation);
    fans.indianFans.At(0)->cheerAnimation.Release();
    fans.CalmAll();
    EXPECT_FALSE(fans.kelvorFans.At(0)->cheerAnimation || fans.indianFans.At(0)->cheerAnimation);
    fans.CheerAll();
    EXPECT_TRUE(fans.kelvorFans.At(0)->cheerAnimation && fans.indianFans.At(0)->cheerAnimation);
}

} // namespace
