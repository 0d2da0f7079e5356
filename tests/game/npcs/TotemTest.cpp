// Totems on level 1's grass: an elemental totem of order 0 guarding a secret
// path series, two of order 1 (one Indian), one of order 2, with a cave door,
// a hidden road and, further, a secret chest within reach of the first; the
// cliff keep's six totems round its lake.
#include "../buildings/QuestLevel.h"
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "environment/Wisps.h"
#include "flow/Game.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "hud/ExpirienceManager.h"
#include "hud/SecretPathApearringEffect.h"
#include "npcs/CaveDoor.h"
#include "npcs/HiddenObject.h"
#include "npcs/Totem.h"
#include "npcs/TreasureChest.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::Totem;

const char* const kSecretPaths = R"(<field name="LevelMap"><list name="Splines">
    <field><simplefield name="Name" value="secret_0"/>
      <simplelist name="Points"><simplefield value="100; 600"/><simplefield value="160; 620"/>
        </simplelist></field>
    <field><simplefield name="Name" value="secret_1"/>
      <simplelist name="Points"><simplefield value="160; 620"/><simplefield value="220; 640"/>
        </simplelist></field>
    <field><simplefield name="Name" value="secret_3"/>
      <simplelist name="Points"><simplefield value="300; 620"/><simplefield value="320; 640"/>
        </simplelist></field>
  </list></field>)";

class TotemTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\Totem\water_totem" type="3" x="100" y="420" order="0" tag="secret" range="300"/>)"
            R"(<editor name="Objects\Totem\air_totem" type="3" x="700" y="420" order="1"/>)"
            R"(<editor name="Objects\Totem\Indian_totem_red" type="3" x="800" y="420" order="1"/>)"
            R"(<editor name="Objects\Totem\Indian_totem_blue" type="3" x="900" y="420" order="2"/>)"
            R"(<editor name="Objects\CaveDoor\cave_door_32" type="3" x="240" y="300"/>)"
            R"(<editor name="Objects\level_03\road_to_cave" type="3" x="260" y="560"/>)"
            R"(<editor name="Objects\Chests\TreasureChestNormal" type="3" x="400" y="560" decor="1"/>)";
        levelMetadata = kSecretPaths;
        QuestLevel::SetUp();
        SetStock(50, 50, 50, 50);
        SetGoal(Totem::kActivateGoal, 2);
        for (Totem* totem : ObjectsOf<Totem>()) {
            totems.emplace_back(Handle(totem->ownIndex));
        }
        ASSERT_EQ(totems.size(), 4u);
        Step();
    }
    void TearDown() override
    {
        totems.clear();
        QuestLevel::TearDown();
    }
    Totem& First() { return *totems[0]; }
    Totem& ByPosition(int32_t x)
    {
        for (auto& totem : totems) {
            if (totem->instanceDescriptor->X == x) {
                return *totem;
            }
        }
        throw std::logic_error("no totem there");
    }
    static bool PathOpen(const char* name)
    {
        return Map().FindPathObject(String(name))->enabled != 0;
    }
    static float ReferenceDistance(const Game::GameObject& a, const Game::GameObject& b,
                                   FloatPoint bAt)
    {
        const FloatPoint p = a.GetHotSpot();
        const FloatPoint q = b.GetHotSpot();
        const FloatPoint at = a.PlacedPosition();
        return std::hypot(bAt.x + q.x - (at.x + p.x), bAt.y + q.y - (at.y + p.y));
    }

    std::vector<HandleOf<Totem>> totems;
};

// Each kind's looks, light colour and text; the Indian kinds have neither
// shadow, active nor snow image but a light-up effect, and their bounds are
// the totem's own frame. An unknown kind looks like the nature totem.
TEST_F(TotemTest, EachKindHasItsLooksColourAndText)
{
    struct Case {
        const char* kind;
        int32_t variant;
        Color colour;
        const char* text;
        bool indian;
    };
    const Case cases[] = {
        {"Objects\\Totem\\water_totem", 0, {0, 0, 255, 255}, "innactive water totem info", false},
        {"Objects\\Totem\\fire_totem", 1, {255, 0, 0, 255}, "innactive fire totem info", false},
        {"Objects\\Totem\\air_totem", 2, {255, 255, 0, 255}, "innactive air totem info", false},
        {"Objects\\Totem\\nature_totem", 3, {0, 255, 0, 255}, "innactive nature totem info", false},
        {"Objects\\Totem\\Indian_totem_red",
         10,
         {255, 0, 0, 255},
         "innactive fire totem info",
         true},
        {"Objects\\Totem\\Indian_totem_green",
         11,
         {0, 255, 0, 255},
         "innactive nature totem info",
         true},
        {"Objects\\Totem\\Indian_totem_blue",
         12,
         {0, 0, 255, 255},
         "innactive water totem info",
         true},
        {"Objects\\Totem\\Indian_totem_yellow",
         13,
         {255, 255, 0, 255},
         "innactive air totem info",
         true},
        {"Objects\\Totem\\water_totem",
         7,
         {255, 255, 255, 255},
         "innactive nature totem info",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " variant " + std::to_string(c.variant));
        auto& type =
            *dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(c.kind)));
        const int32_t variant = type.Variant;
        type.Variant = c.variant;
        Game::GameObjectEditor placement;
        placement.X = 300;
        placement.Y = 100;
        HandleOf<Totem> totem = New<Totem>(&type, &placement);
        type.Variant = variant;
        totem->UpdateBounds();
        EXPECT_EQ(totem->textKey, String(c.text));
        EXPECT_EQ(totem->colour.r, c.colour.r);
        EXPECT_EQ(totem->colour.g, c.colour.g);
        EXPECT_EQ(totem->colour.b, c.colour.b);
        EXPECT_EQ(totem->shadowImage.IsNull(), c.indian);
        EXPECT_EQ(totem->activeImage.IsNull(), c.indian);
        EXPECT_EQ(totem->snowImage.IsNull(), c.indian);
        EXPECT_EQ(totem->lightUp.IsNull(), !c.indian);
        EXPECT_TRUE(totem->mossImage && totem->stoneImage && totem->lightImage);
        const FloatRect frame = totem->totemImage->sprite->bounds;
        EXPECT_EQ(totem->x, 300.0f + frame.x);
        EXPECT_EQ(totem->w, frame.width);
        EXPECT_EQ(totem->h, c.indian ? frame.height : totem->shadowImage->sprite->bounds.height)
            << "the elemental shadow reaches further down than the totem";
    }
}

// The first totem's wisps show from the start; its cast start switches them
// to every totem of the next order, and they fade in over three seconds.
TEST_F(TotemTest, TheCastStartMovesTheWispsToEveryTotemOfTheNextOrder)
{
    Totem& first = ByPosition(100);
    Totem& air = ByPosition(700);
    Totem& indian = ByPosition(800);
    Totem& last = ByPosition(900);
    EXPECT_TRUE(first.wisps->active);
    EXPECT_FALSE(air.wisps->active || indian.wisps->active || last.wisps->active);
    Step(kStepsPerSecond);
    EXPECT_GT(first.wisps->fade, 0.3f);
    EXPECT_LT(first.wisps->fade, 0.4f);

    first.OnWorkStarted(Handle());
    EXPECT_FALSE(first.selectable);
    EXPECT_FALSE(first.wisps->active);
    EXPECT_TRUE(air.wisps->active);
    EXPECT_TRUE(indian.wisps->active);
    EXPECT_FALSE(last.wisps->active) << "order 2 waits";
    Step(kStepsPerSecond / 2);
    EXPECT_EQ(first.wisps->fade, 0.0f) << "a second to vanish";
    Step(3 * kStepsPerSecond);
    EXPECT_EQ(air.wisps->fade, 1.0f);
    EXPECT_EQ(Game::ObjectAs<Game::Totem>(Handle(air.ownIndex))->wisps->shapeImage, air.totemImage);
}

// Init closes the guarded series (secret_0 and secret_1; secret_3 is past the
// gap and no member); the cast start runs one appearing effect per path; the
// finish lights the totem, opens the paths, counts the goal and the
// experience and drops the "innactive" word.
TEST_F(TotemTest, TheCastClosesThenOpensItsPathsAndLightsTheTotem)
{
    Totem& first = ByPosition(100);
    EXPECT_FALSE(PathOpen("secret_0"));
    EXPECT_FALSE(PathOpen("secret_1"));
    EXPECT_TRUE(PathOpen("secret_3"));
    EXPECT_EQ(ObjectsOf<Game::SecretPathApearringEffect>().size(), 0u);
    first.OnWorkStarted(Handle());
    EXPECT_EQ(ObjectsOf<Game::SecretPathApearringEffect>().size(), 2u);

    HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("cast"), false, 4.0f);
    step->elapsed = 1.0f;
    first.OnWorkProgress(step);
    EXPECT_FLOAT_EQ(first.activation, 0.25f);
    EXPECT_FLOAT_EQ(first.workProgress, 0.25f);

    const int32_t experience =
        Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal;
    first.OnWorkFinished(Handle());
    EXPECT_EQ(first.activation, 1.0f);
    EXPECT_EQ(first.workProgress, -1.0f);
    EXPECT_TRUE(PathOpen("secret_0"));
    EXPECT_TRUE(PathOpen("secret_1"));
    EXPECT_EQ(Goal(Totem::kActivateGoal).current, 1);
    EXPECT_TRUE(first.goalLink.IsNull());
    EXPECT_GT(Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal, experience);
    EXPECT_EQ(first.textKey, String("water totem info"));
    EXPECT_EQ(Played("totem_activated"), 1);
    Step(kStepsPerSecond / 2);
    EXPECT_NEAR(first.glow, 0.5f, 0.02f);

    Totem& air = ByPosition(700);
    air.OnWorkFinished(Handle());
    EXPECT_EQ(air.textKey, String("air totem info"));
    Totem& indian = ByPosition(800);
    indian.OnWorkFinished(Handle());
    EXPECT_TRUE(indian.lightUp->playing) << "the Indian totem's light-up";
}

// Reveal reaches exactly its range, measured between reference points: the
// door and the hidden road at the range react, a hair beyond they do not.
TEST_F(TotemTest, ThingsExactlyAtTheRangeAreRevealed)
{
    Totem& first = ByPosition(100);
    const Game::CaveDoor& door = *TheOne<Game::CaveDoor>().Get();
    const Game::HiddenObject& road = *TheOne<Game::HiddenObject>().Get();
    const float toDoor = ReferenceDistance(first, door, door.PlacedPosition());
    const float toRoad = ReferenceDistance(first, road, {road.x, road.y});
    ASSERT_NE(toDoor, toRoad);

    first.instanceDescriptor->Range = std::nextafter(std::min(toDoor, toRoad), 0.0f);
    first.RevealNearbyObjects();
    EXPECT_EQ(door.opening, 0);
    EXPECT_EQ(road.shown, 0);

    first.instanceDescriptor->Range = std::min(toDoor, toRoad);
    first.RevealNearbyObjects();
    EXPECT_EQ(door.opening != 0, toDoor < toRoad);
    EXPECT_EQ(road.shown != 0, toRoad < toDoor);

    first.instanceDescriptor->Range = std::max(toDoor, toRoad);
    first.RevealNearbyObjects();
    EXPECT_NE(door.opening, 0);
    EXPECT_NE(road.shown, 0);

    const Game::TreasureChest& chest = *TheOne<Game::TreasureChest>().Get();
    const float toChest = ReferenceDistance(first, chest, chest.PlacedPosition());
    ASSERT_GT(toChest, std::max(toDoor, toRoad));
    first.instanceDescriptor->Range = std::nextafter(toChest, 0.0f);
    first.RevealNearbyObjects();
    EXPECT_FALSE(chest.active);
    first.instanceDescriptor->Range = toChest;
    first.RevealNearbyObjects();
    EXPECT_TRUE(chest.active);
}

// The click queues a druid job whose cast lasts one cycle of the first
// druid's "cast", with the callbacks on the first druid's step; the idles
// stagger three druids by 0, 1 + u/2 and 2 + u/2. A lit totem only explains.
TEST_F(TotemTest, TheClickQueuesOneCastPerDruidAndALitTotemRefuses)
{
    Totem& first = ByPosition(100);
    AddHut();
    AddHut();
    AddHut();
    Game::ObjectInfo& row = gGame->objectsInfo.Totem;
    const int32_t people = row.PeopelsCost;
    row.PeopelsCost = 3;
    ObjectTable::Instance->randomState = 7;
    first.DoAction();
    row.PeopelsCost = people;
    Game::GlobalTask* job = JobOf(Level().druidTasks, Handle(first.ownIndex));
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->workPlans.Count(), 3);
    const float cast = FirstHutCastPlay();
    ObjectTable::Instance->randomState = 7;
    const float u1 = Random::Float(0.0f, 1.0f);
    const float u2 = Random::Float(0.0f, 1.0f);
    const float idles[] = {0.0f, 1.0f + 0.5f * u1, 2.0f + 0.5f * u2};
    for (int32_t n = 0; n < 3; ++n) {
        EXPECT_EQ(PlanStep(*job, n, 0).action, String("cast"));
        EXPECT_FLOAT_EQ(PlanStep(*job, n, 0).duration, cast);
        EXPECT_EQ(PlanStep(*job, n, 0).onFinish.IsEmpty(), n != 0);
        EXPECT_FLOAT_EQ(PlanStep(*job, n, 1).duration, idles[n]);
    }
    EXPECT_EQ(first.workProgress, 0.0f);

    first.activation = 0.5f;
    const int32_t jobs = Game::ObjectAs<Game::GlobalTaskManager>(Level().druidTasks)->queue.Count();
    first.DoAction();
    EXPECT_EQ(Game::ObjectAs<Game::GlobalTaskManager>(Level().druidTasks)->queue.Count(), jobs);
}

// --- Level 36 as the demo has it: the blue, fire and air totems in a row on
// the meadow's west edge, far from the cave door in the keep.

class TotemOnLevelThirtySix : public leveltest::LevelFixture {};

TEST_F(TotemOnLevelThirtySix, OnlyTheFireTotemsRangeReachesOverTheWallAndSinksTheCaveDoor)
{
    LoadLevel(36);
    Step();
    std::vector<Totem*> totems = ObjectsOf<Totem>();
    ASSERT_EQ(totems.size(), 3u);
    std::sort(totems.begin(), totems.end(), [](const Totem* a, const Totem* b) {
        return a->instanceDescriptor->Order < b->instanceDescriptor->Order;
    });
    const std::vector<Game::CaveDoor*> doors = ObjectsOf<Game::CaveDoor>();
    ASSERT_EQ(doors.size(), 1u);
    totems[0]->RevealNearbyObjects();
    totems[2]->RevealNearbyObjects();
    EXPECT_EQ(doors[0]->opening, 0)
        << "the blue and the air totem reach no further than the meadow";
    totems[1]->RevealNearbyObjects();
    EXPECT_NE(doors[0]->opening, 0) << "the fire totem's range reaches the door";
}

} // namespace
