// The alchemy quest on level 1: the stages and their comics, the failure
// back to the boiler and the goals done again on the way back, a queued tool
// job that holds a late stage, the ends of the stage range, stage times not
// above 0, the queens called and the super spiders sent off, and the clock's
// time bar.
#include "../buildings/QuestLevel.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "metadata/wrappers/Level.h"
#include "npcs/NPCDialogDunmeli.h"
#include "objects/Animation.h"
#include "obstacles/BossSpiderObstacle.h"
#include "obstacles/SuperSpider.h"
#include "scenarios/AlchemicTool.h"
#include "scenarios/LevelScenarioAlchemy.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Game::LevelScenarioAlchemy;

class LevelScenarioAlchemyTest : public buildingtest::QuestLevel {
protected:
    static constexpr int32_t kGoals[] = {LevelScenarioAlchemy::kBoilerGoal,
                                         LevelScenarioAlchemy::kTableGoal,
                                         LevelScenarioAlchemy::kAltarGoal};

    void SetUp() override
    {
        levelObjects =
            std::string(kMainBuilding) +
            R"(<editor name="Objects\boss_spider" type="3" x="640" y="460" order="1" range="200"/>
          <editor name="Objects\boss_spider" type="3" x="200" y="460" order="2" range="200"/>
          <editor name="Objects\super_spider_ne" type="3" x="660" y="620" order="1"/>)";
        levelMetadata = R"(<field name="AlchemyQuest">
            <simplefield name="EnableQuest" value="false"/>
            <simplefield name="TimeStage0" value="2"/>
            <simplefield name="TimeStage1" value="1"/>
            <simplefield name="TimeStage2" value="1"/></field>)";
        QuestLevel::SetUp();
        for (const int32_t goal : kGoals) {
            SetGoal(goal, 1);
        }
        for (int32_t index = 0; index < 3; ++index) {
            HandleOf<Game::AlchemicTool> tool = Put<Game::AlchemicTool>(
                {300.0f + 100.0f * static_cast<float>(index), 300.0f, 40.0f, 40.0f});
            tool->stageIndex = index;
            tools.push_back(tool);
        }
        Step();
    }
    void TearDown() override
    {
        tools.clear();
        alchemy.Release();
        QuestLevel::TearDown();
    }

    static MetadataNative::Alchemy& Record()
    {
        return Game::ObjectAs<Game::Metadata::Level>(Level().metadata)->record->AlchemyQuest;
    }
    // The level's manager, made and started as loading does.
    LevelScenarioAlchemy& StartAlchemy()
    {
        alchemy = New<LevelScenarioAlchemy>();
        Level().scenario = Level().AddObject(alchemy);
        alchemy->Start();
        return *alchemy;
    }
    // The comics that opened, closed again; the "time lost" sounds that
    // their closing plays are counted.
    std::vector<std::string> CloseComics()
    {
        std::vector<std::string> clips;
        for (Game::NPCDialogDunmeli* dialog : ObjectsOf<Game::NPCDialogDunmeli>()) {
            clips.emplace_back(dialog->comicsName.Chars());
            dialog->OnSkip(Handle());
        }
        lostOnClose += PlaysStartedUntil("40_timer_lost", kStepsPerSecond, [] {
            return ObjectsOf<Game::NPCDialogDunmeli>().empty();
        });
        return clips;
    }
    // The stage after a +1, and the comics it opened.
    std::vector<std::string> Advance()
    {
        alchemy->StartStage(1);
        return CloseComics();
    }
    std::vector<bool> Lit() const
    {
        std::vector<bool> lit;
        for (const HandleOf<Game::AlchemicTool>& tool : tools) {
            lit.push_back(tool->active);
        }
        return lit;
    }
    // Each goal: reached, and confirmed.
    static std::vector<std::array<bool, 2>> GoalStates()
    {
        std::vector<std::array<bool, 2>> states;
        for (const int32_t goal : kGoals) {
            states.push_back({Goal(goal).completed, Goal(goal).confirmed});
        }
        return states;
    }

    std::vector<HandleOf<Game::AlchemicTool>> tools;
    HandleOf<LevelScenarioAlchemy> alchemy;
    int lostOnClose = 0;
};

using Clips = std::vector<std::string>;
using States = std::vector<std::array<bool, 2>>;

// The comics open on the first arrival only; a stage-2 timeout goes back to
// the boiler with the failure comic, resets the goals, and the stages reached
// again complete their earlier goals at once.
TEST_F(LevelScenarioAlchemyTest, AStage2TimeoutGoesBackToTheBoilerAndTheWayBackHasNoComics)
{
    LevelScenarioAlchemy& manager = StartAlchemy();
    EXPECT_EQ(manager.stage, LevelScenarioAlchemy::kWaiting);
    EXPECT_EQ(Advance(), Clips{});
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Advance(), Clips{"npc_indian_priest_40_new_alchemy_stage_1.anm2"});
    EXPECT_EQ(lostOnClose, 0);
    EXPECT_EQ(Advance(), Clips{"npc_indian_priest_40_new_alchemy_stage_2.anm2"});
    EXPECT_EQ(lostOnClose, 1) << "the stage-2 comic's close";
    EXPECT_EQ(manager.stage, 2);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Goal(kGoals[0]).completed);
    EXPECT_TRUE(Goal(kGoals[1]).completed) << "the table's goal counts on arrival";

    const int warnings = PlaysStartedUntil("40_timer_low_single", 4 * kStepsPerSecond,
                                           [&] { return manager.stage == 0; });
    EXPECT_EQ(manager.stage, 0);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(manager.highestStage, 2);
    EXPECT_EQ(GoalStates(), (States{{false, false}, {false, false}, {false, false}}));
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(manager.rewinding);
    EXPECT_EQ(CloseComics(), Clips{"npc_indian_priest_40_fail_alchemy.anm2"});

    EXPECT_EQ(Advance(), Clips{});
    EXPECT_EQ(GoalStates(), (States{{true, true}, {false, false}, {false, false}}));
    // The highest stage reached again counts its goal anew.
    EXPECT_EQ(Advance(), Clips{});
    EXPECT_EQ(GoalStates(), (States{{true, true}, {true, false}, {false, false}}));
}

// A full clock winds back in one second of the stage it winds in; one that
// ran past its time takes proportionally longer.
TEST_F(LevelScenarioAlchemyTest, TheRewindRunsAtTheNewStagesTime)
{
    LevelScenarioAlchemy& manager = StartAlchemy();
    Advance();
    Advance();
    manager.rewinding = false;
    manager.stageTimer = 1.0f;
    // Counted while the failure comic holds the level still.
    manager.StartStage(-1);
    int steps = 0;
    for (; manager.rewinding && steps < 100; ++steps) {
        manager.Update(0.017f);
    }
    EXPECT_NEAR(steps, 1.0f / (2.0f * 0.017f), 1.0f)
        << "stage 0's 2 s: two seconds back each second";
    EXPECT_EQ(manager.stageTimer, 0.0f);
}

// While a tool's job is queued the stage holds, however late; cancelling
// the job lets it fail in the next step.
TEST_F(LevelScenarioAlchemyTest, AQueuedJobSavesALateStageAndCancellingItLetsItFail)
{
    LevelScenarioAlchemy& manager = StartAlchemy();
    Advance();
    Advance();
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return manager.stageTimer >= 0.5f; }));
    // A job queued at the table, as its click does with a druid at hand.
    manager.toolBusy = true;
    Step(2 * kStepsPerSecond);
    EXPECT_EQ(manager.stage, 1);
    EXPECT_TRUE(ObjectsOf<Game::NPCDialogDunmeli>().empty());

    tools.at(1)->CancelAction();
    EXPECT_FALSE(manager.toolBusy);
    Step();
    EXPECT_EQ(manager.stage, 0);
    EXPECT_EQ(CloseComics(), Clips{"npc_indian_priest_40_fail_alchemy.anm2"});
}

// A failure while waiting for the priest and a second advance past the last
// stage are both ignored; the last stage's clock stands still and full.
TEST_F(LevelScenarioAlchemyTest, RequestsOutsideTheStagesAreIgnored)
{
    LevelScenarioAlchemy& manager = StartAlchemy();
    manager.StartStage(-1);
    EXPECT_EQ(manager.stage, LevelScenarioAlchemy::kWaiting);
    EXPECT_EQ(CloseComics(), Clips{});

    for (int i = 0; i < 4; ++i) {
        Advance();
    }
    EXPECT_EQ(manager.stage, LevelScenarioAlchemy::kComplete);
    EXPECT_EQ(GoalStates(), (States{{true, true}, {true, true}, {true, false}}));
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    Step(2 * kStepsPerSecond);
    EXPECT_EQ(Advance(), Clips{});
    EXPECT_EQ(manager.stage, LevelScenarioAlchemy::kComplete);
    EXPECT_FALSE(manager.rewinding) << "the ignored advance starts no rewind";
    EXPECT_EQ(manager.stageTimer, 0.0f);
    EXPECT_EQ(manager.ClockFraction(), 1.0f);
}

// The boiler's stage empties its clock and stays; a stage time of 0 is
// logged, its clock stays full and it neither warns nor fails.
TEST_F(LevelScenarioAlchemyTest, UntimedStagesNeverWarnOrFail)
{
    Record().TimeStage1 = 0.0f;
    LevelScenarioAlchemy& manager = StartAlchemy();
    EXPECT_NE(Log().find("Alchemy: stage 1 has the time 0"), std::string::npos);
    Advance();
    Step(3 * kStepsPerSecond);
    EXPECT_EQ(manager.stage, 0);
    EXPECT_LE(manager.ClockFraction(), 0.0f);

    Advance();
    const int warnings =
        PlaysStartedUntil("40_timer_low_single", 3 * kStepsPerSecond, [] { return false; });
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(manager.stage, 1);
    EXPECT_FALSE(manager.rewinding);
    EXPECT_EQ(manager.ClockFraction(), 1.0f);
    EXPECT_TRUE(ObjectsOf<Game::NPCDialogDunmeli>().empty());
}

// The start sends the super spiders off; each advance calls the queen of the
// new stage's order.
TEST_F(LevelScenarioAlchemyTest, TheStartSendsTheSpidersOffAndAdvancesCallTheirQueens)
{
    std::vector<Game::BossSpiderObstacle*> queens = ObjectsOf<Game::BossSpiderObstacle>();
    ASSERT_EQ(queens.size(), 2u);
    ASSERT_EQ(ObjectsOf<Game::SuperSpider>().size(), 1u);
    StartAlchemy();
    EXPECT_FALSE(ObjectsOf<Game::SuperSpider>().at(0)->present);
    EXPECT_FALSE(ObjectsOf<Game::SuperSpider>().at(0)->roadObstacle);

    Advance();
    EXPECT_FALSE(queens[0]->armedOnce || queens[1]->armedOnce);
    Advance();
    EXPECT_TRUE(queens[0]->armedOnce) << "order 1";
    EXPECT_FALSE(queens[1]->armedOnce);
    Advance();
    EXPECT_TRUE(queens[1]->armedOnce) << "order 2";
}

// Drawn in screen points at the top middle: while waiting, the dark dial
// and blue balls; in a fresh stage the full time bar over the dial.
TEST_F(LevelScenarioAlchemyTest, TheClockShowsAtTheTopOfTheScreen)
{
    LevelScenarioAlchemy& manager = StartAlchemy();
    Step();
    const int left = static_cast<int>(manager.x);
    const int top = static_cast<int>(manager.y);
    EXPECT_EQ(left, (1024 - 128) / 2);
    const leveltest::Rgb dial = leveltest::Pixel(Screenshot(), left + 64, top + 30);
    EXPECT_TRUE(dial.r < 40 && dial.g < 30 && dial.b < 20)
        << dial.r << " " << dial.g << " " << dial.b;
    const leveltest::Rgb ball = leveltest::Pixel(Screenshot(), left + 46, top + 77);
    EXPECT_TRUE(ball.r < 30 && ball.g < 30 && ball.b > 120)
        << ball.r << " " << ball.g << " " << ball.b;

    Advance();
    manager.rewinding = false;
    manager.stageTimer = 0.0f;
    const leveltest::Rgb bar = leveltest::Pixel(DrawFrame(), left + 64, top + 30);
    EXPECT_TRUE(bar.g > 100 && bar.g > bar.r) << bar.r << " " << bar.g << " " << bar.b;
}

// The time bar's kept vertices: the floor at 0.05, the sector's triangles by
// the edge the ray leaves through, and the soft edge fading to alpha 0.
TEST_F(LevelScenarioAlchemyTest, TheTimeBarDrawsItsSectorWithASoftEdge)
{
    const LevelScenarioAlchemy& manager = StartAlchemy();
    Game::Animation& image = *manager.timeBarImage;
    const float w = image.GetWidth();
    const float h = image.GetHeight();
    const FloatPoint at{100.0f, 50.0f};
    const Color colour{255, 255, 255, 200};
    auto draw = [&](float fraction) {
        gRenderer->BeginFrame();
        LevelScenarioAlchemy::DrawTimeBar(gRenderer, image, at, colour, fraction);
        const int32_t count = gRenderer->Count();
        gRenderer->Flush();
        gRenderer->EndFrame(false);
        return std::vector<RenderVertex>(LevelScenarioAlchemy::timeBarVertices.begin(),
                                         LevelScenarioAlchemy::timeBarVertices.begin() + count);
    };
    EXPECT_TRUE(draw(0.0f).empty());
    EXPECT_TRUE(draw(-1.0f).empty());

    struct Case {
        float fraction;
        size_t vertices;
        // The sector's share of the image.
        float share;
    };
    const float sliver = 0.125f * std::tan(0.05f * 3.1415927f);
    for (const Case& c : {Case{0.02f, 9, sliver}, Case{0.5f, 12, 0.5f}, Case{1.0f, 15, 1.0f}}) {
        const std::vector<RenderVertex> vertices = draw(c.fraction);
        ASSERT_EQ(vertices.size(), c.vertices) << c.fraction;
        const size_t sector = c.vertices - 6;
        float area = 0.0f;
        for (size_t i = 0; i < sector; i += 3) {
            const RenderVertex& a = vertices[i];
            const RenderVertex& b = vertices[i + 1];
            const RenderVertex& d = vertices[i + 2];
            area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2.0f;
            EXPECT_EQ(a.colour.a, 200);
        }
        EXPECT_NEAR(area, c.share * w * h, 0.5f) << c.fraction;
        std::vector<int> alphas;
        for (size_t i = sector; i < vertices.size(); ++i) {
            alphas.push_back(vertices[i].colour.a);
        }
        EXPECT_EQ(alphas, (std::vector<int>{200, 200, 0, 200, 0, 0})) << c.fraction;
    }
    const std::vector<RenderVertex> half = draw(0.5f);
    EXPECT_NEAR(half[5].x - half[0].x, 0.0f, 0.01f) << "straight down from the pivot";
    EXPECT_NEAR(half[5].y - half[0].y, h, 0.01f);
    EXPECT_NEAR(half[8].x - half[7].x, 3.0f * w / std::min(w, h), 0.01f) << "3 points beyond";
}

} // namespace
