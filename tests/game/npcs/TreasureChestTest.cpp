// Treasure chests on level 1's grass beside the main building and the druid
// bear's playground: a chest with five treasures that three workers open, a
// secret chest that a reveal brings out, and the kinds the factory refuses.
#include "../buildings/QuestLevel.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "factory/ObjectFactory.h"
#include "framework/core/ObjectTable.h"
#include "hud/ArrowIcon.h"
#include "npcs/DruidBear.h"
#include "npcs/DruidBearPlayground.h"
#include "npcs/TreasureChest.h"
#include "npcs/TreasureFood.h"
#include "npcs/TreasureKey.h"
#include "npcs/TreasureSilver.h"
#include "npcs/TreasureStone.h"
#include "npcs/TreasureWood.h"
#include "objects/ObjectsInfo.h"
#include "tools/levelplay/TraceObserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <typeinfo>

namespace {

using Game::TreasureChest;

class TreasureChestTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\Bear_playground" type="3" x="200" y="560"/>)"
            R"(<editor name="Objects\Chests\TreasureChestNormal" type="3" x="640" y="420">)"
            R"(<treasurelist treasure="0"/><treasurelist treasure="1"/>)"
            R"(<treasurelist treasure="2"/><treasurelist treasure="3"/>)"
            R"(<treasurelist treasure="4"/><treasurelist treasure="9"/></editor>)"
            R"(<editor name="Objects\Chests\TreasureChestNormal_flip" type="3" x="300" y="420")"
            R"( decor="1"/>)";
        QuestLevel::SetUp();
        OpenWalkMap();
        SetStock(50, 50, 50, 50);
        SetGoal(TreasureChest::kGoal, 2);
        SetGoal(Game::TreasureKey::kGateKeyGoal, 1);
        Game::ObjectInfo& row = gGame->objectsInfo.TreasureChestNormal;
        row.PeopelsCost = 3;
        row.TimeCost = 1.0f;
        AddSecondWorker();
        AddSecondWorker();
        for (TreasureChest* chest : ObjectsOf<TreasureChest>()) {
            (chest->IsSecret() ? secret : normal) =
                HandleOf<TreasureChest>(Handle(chest->ownIndex));
        }
    }
    void TearDown() override
    {
        normal.Release();
        secret.Release();
        QuestLevel::TearDown();
    }

    // The tokens in the order they were thrown: by their start delay.
    static std::vector<Game::Treasure*> TokensByDelay()
    {
        std::vector<Game::Treasure*> tokens = ObjectsOf<Game::Treasure>();
        std::sort(tokens.begin(), tokens.end(),
                  [](const auto* a, const auto* b) { return a->delay < b->delay; });
        return tokens;
    }
    static uint32_t NextState(uint32_t& state)
    {
        state = state * 214013u + 2531011u;
        return state;
    }

    HandleOf<TreasureChest> normal;
    HandleOf<TreasureChest> secret;
};

// Three workers open the chest: the first leaves at once, the others 1 and
// 2 s plus half a uniform draw later. The lid opens, "chest_open" plays, the
// list's tokens come out 0.1 s apart (an unknown kind makes none), and the
// chest leaves goal 31 without counting; it stays shown, but is done with.
TEST_F(TreasureChestTest, ThreeWorkersOpenTheChestAndItThrowsItsList)
{
    ASSERT_TRUE(normal && secret);
    Step();
    EXPECT_EQ(normal->goalLink, Handle(Game::LevelGoal(TreasureChest::kGoal)));
    EXPECT_EQ(normal->outlineIndex, TreasureChest::kClosedArea);
    uint32_t state = ObjectTable::Instance->randomState;
    normal->DoAction();
    const Game::GlobalTask* job = JobOf(Level().workerTasks, normal);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->workPlans.Count(), 3);
    for (int32_t unit = 0; unit < 3; ++unit) {
        EXPECT_EQ(PlanStep(*job, unit, 0).action, String("action"));
        EXPECT_EQ(PlanStep(*job, unit, 0).onFinish.IsEmpty(), unit != 0);
        const float u = unit == 0 ? 0.0f : static_cast<float>(NextState(state) >> 16) / 65535.0f;
        const Game::Task& idle = LastPlanStep(*job, unit);
        EXPECT_EQ(idle.action, String("idle"));
        EXPECT_FLOAT_EQ(idle.duration, unit == 0 ? 0.0f : static_cast<float>(unit) + 0.5f * u);
    }

    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return normal->openProgress == 1.0f; }));
    EXPECT_EQ(Played("chest_open"), 1);
    EXPECT_EQ(normal->outlineIndex, TreasureChest::kOpenArea);
    EXPECT_FALSE(normal->sparkle->playing);
    EXPECT_FALSE(normal->goalLink);
    EXPECT_EQ(Goal(TreasureChest::kGoal).current, 0);
    const std::vector<Game::Treasure*> tokens = TokensByDelay();
    ASSERT_EQ(tokens.size(), 5u);
    const std::type_info* kinds[] = {&typeid(Game::TreasureFood), &typeid(Game::TreasureWood),
                                     &typeid(Game::TreasureStone), &typeid(Game::TreasureSilver),
                                     &typeid(Game::TreasureKey)};
    for (size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(typeid(*tokens[i]), *kinds[i]) << i;
        EXPECT_NEAR(tokens[i]->delay, 0.1f * static_cast<float>(i) - 0.017f, 0.02f) << i;
    }

    Step(kStepsPerSecond);
    const int32_t last = normal->image->sprite->FrameCount() - 1;
    EXPECT_EQ(normal->image->frame, last) << "the lid stays open";
    EXPECT_TRUE(normal->active);
    EXPECT_EQ(normal->hideCountdown, -1.0f) << "a normal chest never hides";
    EXPECT_FALSE(normal->selectable);
}

// A secret chest is unseen and untouchable; revealed over 2 s it joins the
// bear's dig list at once, and when it is 0.85 visible (1.7 s) the arrow
// shows over it and "secret_found" plays, once; the fade stops there.
// Revealing it again changes nothing. Opened, with nothing in it, it hides
// 3 s later and stays drawn.
TEST_F(TreasureChestTest, ASecretChestIsRevealedAnnouncedAndHidesAfterOpening)
{
    ASSERT_TRUE(secret);
    Step();
    EXPECT_FALSE(secret->active);
    EXPECT_EQ(secret->fade, 0.0f);
    EXPECT_FALSE(secret->acceptsTouch);
    EXPECT_FALSE(secret->selectable);
    auto& bear = *TheOne<Game::DruidBearPlayground>()->bear;
    const Handle self(secret->ownIndex);

    secret->Reveal(2.0f);
    EXPECT_GE(bear.digList.IndexOf(self), 0);
    secret->Reveal(5.0f);
    EXPECT_EQ(secret->revealTime, 2.0f) << "shown already";
    EXPECT_TRUE(secret->acceptsTouch);
    int frames = 0;
    EXPECT_EQ(PlaysStartedUntil("secret_found", 3 * kStepsPerSecond,
                                [&] { return ++frames, secret->arrow->shown; }),
              1);
    EXPECT_NEAR(static_cast<float>(frames - 1) * 0.017f, 1.7f, 0.02f);
    EXPECT_EQ(secret->revealTime, -1.0f);
    const float announced = secret->fade;
    EXPECT_GT(announced, TreasureChest::kAnnounceFade);
    EXPECT_EQ(PlaysStartedUntil("secret_found", kStepsPerSecond, [] { return false; }), 0);
    EXPECT_EQ(secret->fade, announced) << "the fade ends with the announcement";

    secret->OnOpened(Handle());
    EXPECT_EQ(Played("chest_open"), 1);
    EXPECT_TRUE(ObjectsOf<Game::Treasure>().empty());
    frames = 0;
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return ++frames, !secret->active; }));
    EXPECT_NEAR(static_cast<float>(frames - 1) * 0.017f, TreasureChest::kHideSeconds, 0.05f);
    EXPECT_FALSE(secret->acceptsTouch);
    Step(kStepsPerSecond);
    EXPECT_EQ(secret->fade, announced) << "drawn at its last fade";
}

// Drawn: the chest in its wood, the secret one not until it is revealed,
// and a thrown token once it has faded in.
TEST_F(TreasureChestTest, ChestsAndTokensAreDrawn)
{
    Step();
    // Each chest's front band, 35 points below its top.
    const leveltest::Rgb shut = leveltest::Pixel(DrawFrame(), 640 + 24, 420 + 35);
    EXPECT_GT(shut.r, shut.g + 20);
    const leveltest::Rgb hidden = leveltest::Pixel(DrawFrame(), 300 + 24, 420 + 35);
    EXPECT_GT(hidden.g, hidden.r) << "grass";
    secret->Reveal(0.5f);
    Step(kStepsPerSecond);
    const leveltest::Rgb shown = leveltest::Pixel(DrawFrame(), 300 + 24, 420 + 35);
    EXPECT_GT(shown.r, shown.g + 20);

    normal->OnOpened(Handle());
    Step(kStepsPerSecond / 2);
    const Game::Treasure& food = *ObjectsOf<Game::TreasureFood>().at(0);
    ASSERT_EQ(food.fade, 1.0f);
    const leveltest::Rgb token = leveltest::Pixel(DrawFrame(), static_cast<int>(food.x + 8.0f),
                                                  static_cast<int>(food.y + 16.0f));
    EXPECT_GT(token.r, token.b + 60) << "the golden coin";
}

// The trace shows a revealed chest and an opened one, and each token once
// where it comes to rest, at the point a click takes.
TEST_F(TreasureChestTest, TheTraceShowsRevealOpeningAndTheTokensAtRest)
{
    levelplay::TraceObserver observer;
    observer.Start(Level());
    std::ostringstream out;
    secret->Reveal(1.0f);
    normal->OnOpened(Handle());
    Step();
    observer.AfterStep(Level(), 17, out);
    const std::string trace = out.str();
    EXPECT_NE(trace.find("Objects\\Chests\\TreasureChestNormal_flip#0 active 1\n"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("Objects\\Chests\\TreasureChestNormal#0 stage 1\n"), std::string::npos)
        << trace;
    for (uint32_t frame = 2; frame < 240; ++frame) {
        Step();
        observer.AfterStep(Level(), frame * 17, out);
    }
    const std::string later = out.str();
    const Game::Treasure& food = *ObjectsOf<Game::TreasureFood>().at(0);
    const FloatRect area = food.TouchArea();
    const std::string line = " - token TreasureFood rests at " +
                             std::to_string(static_cast<int>(area.x + area.width * 0.5f)) + "," +
                             std::to_string(static_cast<int>(area.y + area.height * 0.5f)) + "\n";
    const size_t at = later.find(line);
    ASSERT_NE(at, std::string::npos) << later;
    EXPECT_EQ(later.find(line, at + 1), std::string::npos) << "once";
}

// Only the normal chest (1) and its mirror (2) have pictures: the factory
// makes no other and says so.
TEST_F(TreasureChestTest, TheFactoryRefusesOtherVariants)
{
    for (int32_t variant : {0, 3}) {
        Game::TreasureChestEditor type;
        type.Name = String("Objects\\odd_chest");
        type.Variant = variant;
        Game::GameObjectEditor placed;
        EXPECT_FALSE(Level().CreateObject(&type, &placed)) << variant;
    }
    EXPECT_NE(Log().find("Game::TreasureChest of variant 3"), std::string::npos) << Log();
    EXPECT_TRUE(normal->image->mirrorX == false && secret->image->mirrorX) << "2 is mirrored";
}

} // namespace
