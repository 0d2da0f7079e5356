// The Indian characters and the boiler on level 1's grass, made by the
// factory from the demo kinds with a druids' hut: the flowers the Indian
// wakes, the lovers fading in, the chief's fields and his pay, the
// storyteller's two orders, the priest's levers and alchemy stage, and the
// boiler's brew with its smoke and its return to every Indian.
#include "../buildings/QuestLevel.h"

#include "buildings/FoodField.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "gui/AnimatedInfoIcon.h"
#include "npcs/Boiler.h"
#include "npcs/BoilerDruid.h"
#include "npcs/DoorLever.h"
#include "npcs/Indian.h"
#include "npcs/Indian17.h"
#include "npcs/Indian28.h"
#include "npcs/Indian38.h"
#include "npcs/IndianPriest40.h"
#include "npcs/NPCDialogDunmeli.h"
#include "npcs/QuestFlowers.h"
#include "objects/Animation.h"
#include "objects/GameObjectDepth.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/LevelScenarioAlchemy.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/TraceObserver.h"
#include "units/people/Druid.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace indiantest {

constexpr const char* kIndians =
    R"(<editor name="Objects\Indian_npc" type="3" x="300" y="420"/>
       <editor name="Objects\Indian" type="3" x="600" y="560"/>
       <editor name="Objects\indian_boss" type="3" x="440" y="620"/>
       <editor name="Objects\indian_38" type="3" x="700" y="300"/>
       <editor name="Objects\indian_priest_40" type="3" x="800" y="420"/>
       <editor name="Objects\boiler" type="3" x="620" y="440"/>
       <editor name="Objects\boilerDruid" type="3" x="720" y="460"/>
       <editor name="Objects\QuestItems\Flowers_red" type="3" x="120" y="560"/>
       <editor name="Objects\QuestItems\Flowers_pink" type="3" x="160" y="600"/>
       <editor name="Objects\food_field_0" type="3" x="60" y="420"/>
       <editor name="Objects\door_lever" type="3" x="900" y="620"/>
       <editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>)";

class IndianTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) + kIndians;
        QuestLevel::SetUp();
        for (int32_t goal :
             {Game::Indian::kGoal, Game::Indian::kReturnGoal, Game::Indian17::kGoal,
              Game::Indian28::kGoal, Game::Indian28::kPayGoal, Game::IndianPriest40::kGoal,
              Game::Boiler::kGoal, Game::Indian38::kNestGoal}) {
            SetGoal(goal, 1);
        }
        SetStock(100, 100, 100, 100);
        Step();
    }

    template <class T> static T& The() { return *ObjectsOf<T>().at(0); }
    static std::vector<Game::NPCDialogDunmeli*> Dialogs()
    {
        return ObjectsOf<Game::NPCDialogDunmeli>();
    }
    // The open dialog's clip, skipped; empty when none is open.
    std::string SkipDialog()
    {
        if (Dialogs().empty()) {
            return {};
        }
        Game::NPCDialogDunmeli& dialog = *Dialogs().at(0);
        const std::string clip = dialog.comicsName.Chars();
        dialog.OnSkip(Handle());
        StepUntil(kStepsPerSecond, [] { return Dialogs().empty(); });
        return clip;
    }
    // Clicked, talked to until the dialog opens, and the dialog skipped.
    std::string Talk(Game::NPC& npc)
    {
        ClickCentre(npc);
        if (!StepUntil(40 * kStepsPerSecond, [] { return !Dialogs().empty(); })) {
            return {};
        }
        return SkipDialog();
    }
};

TEST_F(IndianTest, TheFactoryMakesTheCharactersWithTheirLooksAndLocks)
{
    EXPECT_EQ(Log().find("has no class yet"), std::string::npos) << Log();
    const Game::Indian& indian = The<Game::Indian>();
    EXPECT_TRUE(indian.figure->mirrorX);
    EXPECT_EQ(indian.figure->playMode, 3) << "there and back";
    EXPECT_EQ(indian.speechClips.Count(), 1);
    EXPECT_TRUE(indian.questIcon->shown);
    const Game::Indian38& narrator = The<Game::Indian38>();
    EXPECT_FALSE(narrator.selectable);
    EXPECT_EQ(narrator.figureAlpha, 0.0f);
    EXPECT_FALSE(narrator.questIcon->shown);
    EXPECT_TRUE(narrator.goalLink.IsNull());
    EXPECT_FALSE(The<Game::Indian28>().figure->mirrorX);
    EXPECT_FALSE(The<Game::FoodField>().selectable) << "locked by the chief";
    EXPECT_FALSE(The<Game::FoodField>().acceptsTouch);
    EXPECT_FALSE(The<Game::DoorLever>().enabled) << "locked by the priest";
    EXPECT_FALSE(The<Game::BoilerDruid>().selectable);
    EXPECT_FALSE(The<Game::BoilerDruid>().acceptsTouch);
    EXPECT_EQ(The<Game::Boiler>().fires.Count(), 3);
    EXPECT_TRUE(The<Game::Boiler>().smoke->playing);
    EXPECT_FALSE(The<Game::Boiler>().magicSmoke->playing);
    // Only the Indian himself is an Indian.
    for (Game::NPC* npc : ObjectsOf<Game::NPC>()) {
        EXPECT_EQ(static_cast<bool>(HandleCast<Game::Indian>(Handle(npc->ownIndex))),
                  npc == &indian);
    }
}

// The talk advances goal 85 and wakes the flowers nobody has touched: those
// at progress exactly 0, not those a little dug.
TEST_F(IndianTest, TheIndiansTalkWakesOnlyTheFlowersAtExactlyZero)
{
    std::vector<Game::QuestFlowers*> flowers = ObjectsOf<Game::QuestFlowers>();
    ASSERT_EQ(flowers.size(), 2u);
    flowers[1]->progress = 0.01f;
    Game::Indian& indian = The<Game::Indian>();
    EXPECT_EQ(Talk(indian), "npc_indian_speech_0.anm2");
    EXPECT_TRUE(flowers[0]->active);
    EXPECT_FALSE(flowers[1]->active);
    EXPECT_EQ(Goal(Game::Indian::kGoal).current, 1);
    EXPECT_TRUE(indian.goalLink.IsNull());
    EXPECT_FALSE(indian.selectable);
    EXPECT_FALSE(indian.questWanted);
}

// Shown, the lovers (both figures) fade in over a second and are clickable
// only once fully there.
TEST_F(IndianTest, TheLoversBecomeClickableAFullSecondAfterBeingShown)
{
    Game::Indian17& lovers = The<Game::Indian17>();
    Step(kStepsPerSecond);
    EXPECT_FALSE(lovers.selectable) << "hidden";
    const leveltest::Rgb settler = leveltest::Pixel(Screenshot(), 600, 530);
    const leveltest::Rgb girl = leveltest::Pixel(Screenshot(), 624, 530);
    lovers.shown = true;
    Step(kStepsPerSecond - 1);
    EXPECT_LT(lovers.appearance, 1.0f);
    EXPECT_FALSE(lovers.selectable);
    Step(2);
    EXPECT_EQ(lovers.appearance, 1.0f);
    EXPECT_TRUE(lovers.selectable);
    EXPECT_TRUE(lovers.acceptsTouch);
    EXPECT_FALSE(leveltest::Near(leveltest::Pixel(Screenshot(), 600, 530), settler, 30));
    EXPECT_FALSE(leveltest::Near(leveltest::Pixel(Screenshot(), 624, 530), girl, 30));
    EXPECT_EQ(Talk(lovers), "npc_indian_17_speech_0.anm2");
    EXPECT_EQ(Goal(Game::Indian17::kGoal).current, 1);
    EXPECT_FALSE(lovers.selectable) << "no goal linked any more";
}

// The first talk, paid as a simple talk, opens the fields and links the pay
// goal; the second is paid with the chief's own row and ends him.
TEST_F(IndianTest, TheChiefsSecondTalkCostsHisOwnRow)
{
    Game::Indian28& chief = The<Game::Indian28>();
    const Game::ObjectInfo& simple = gGame->objectsInfo.SimpleNpc;
    const Game::ObjectInfo& own = gGame->objectsInfo.Indian28;
    ASSERT_NE(simple.FoodCost, own.FoodCost);
    EXPECT_EQ(Talk(chief), "npc_indian_25_speech_0.anm2");
    EXPECT_EQ(Level().ResourceAmounts()[0], 100 - simple.FoodCost);
    EXPECT_TRUE(The<Game::FoodField>().selectable);
    EXPECT_TRUE(The<Game::FoodField>().acceptsTouch);
    EXPECT_EQ(Goal(Game::Indian28::kGoal).current, 1);
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(chief.goalLink)->kind, Game::Indian28::kPayGoal);
    EXPECT_EQ(chief.speechNumber, 1);
    ASSERT_TRUE(chief.selectable) << "talked to again at once";

    const int food = Level().ResourceAmounts()[0];
    EXPECT_EQ(Talk(chief), "npc_indian_25_speech_1.anm2");
    EXPECT_EQ(Level().ResourceAmounts()[0], food - own.FoodCost);
    EXPECT_EQ(Goal(Game::Indian28::kPayGoal).current, 1);
    EXPECT_FALSE(chief.goalLink.IsNull()) << "the link stays";
    EXPECT_FALSE(chief.selectable);
    EXPECT_FALSE(chief.questWanted);
    EXPECT_EQ(chief.speechNumber, 2);
}

// The stock falls after the chief's last look at it (another payment later in
// the same frame): the click is judged on what there is when it comes.
TEST_F(IndianTest, AClickIsRefusedOnTheStockOfItsOwnFrame)
{
    Game::Indian28& chief = The<Game::Indian28>();
    const int food = gGame->objectsInfo.Indian28.FoodCost - 1;
    ASSERT_EQ(Talk(chief), "npc_indian_25_speech_0.anm2");
    const int x = static_cast<int>(chief.x + chief.w / 2);
    const int y = static_cast<int>(chief.y + chief.h / 2);
    MoveTo(x, y);
    Step();
    SetStock(food, 100, 100, 100);
    Click(x, y);
    Step();
    EXPECT_EQ(Level().ResourceAmounts()[0], food) << "nothing paid";
    EXPECT_LT(chief.workProgress, 0.0f) << "no talk ordered";
}

// His talk ends as the dialog closes, after his own update of that frame:
// the screen still takes him and his quest icon forwards its clicks. A click
// on either in the next frame is judged on what he is by then, and orders
// no second talk.
TEST_F(IndianTest, AClickJustAfterTheTalkEndedOrdersNoOther)
{
    Game::Indian& indian = The<Game::Indian>();
    ClickCentre(indian);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [] { return !Dialogs().empty(); }));
    Dialogs().at(0)->OnSkip(Handle());
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return !indian.selectable; }));
    ASSERT_TRUE(indian.acceptsTouch) << "taken by the screen until his next update";
    const int food = Level().ResourceAmounts()[0];
    indian.questIcon->OnTouchDown({indian.questIcon->x, indian.questIcon->y}, 0);
    const int x = static_cast<int>(indian.x + indian.w / 2);
    const int y = static_cast<int>(indian.y + indian.h / 2);
    MoveTo(x, y);
    Click(x, y);
    Step();
    EXPECT_EQ(Level().ResourceAmounts()[0], food) << "nothing paid";
    EXPECT_LT(indian.workProgress, 0.0f) << "no talk ordered";
}

// The cocoon first: speech 0, then the nest's clip once goal 71 is done.
// The nest first: the speech jumps to 2, which the cocoon plays later.
// Both end at 3.
TEST_F(IndianTest, TheStorytellerEndsAtThreeInBothOrders)
{
    Game::Indian38& narrator = The<Game::Indian38>();
    narrator.OpenDialog();
    EXPECT_EQ(SkipDialog(), "npc_indian_38_speech_0.anm2");
    EXPECT_EQ(narrator.speechNumber, 1);
    Step(kStepsPerSecond);
    EXPECT_TRUE(Dialogs().empty()) << "the nest stands";
    ASSERT_TRUE(Complete(Game::Indian38::kNestGoal));
    Step();
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(narrator.speechNumber, 3);
    EXPECT_EQ(SkipDialog(), Game::Indian38::kNestClip);
    EXPECT_EQ(narrator.speechNumber, 3) << "a named clip calls no FinishTalk";

    narrator.speechNumber = 0;
    narrator.LoadSpeechClip();
    Step();
    EXPECT_EQ(narrator.speechNumber, 2) << "the nest is gone already";
    EXPECT_TRUE(Dialogs().empty());
    narrator.OpenDialog();
    EXPECT_EQ(SkipDialog(), "npc_indian_38_speech_2.anm2");
    EXPECT_EQ(narrator.speechNumber, 3);
    Step(kStepsPerSecond);
    EXPECT_TRUE(Dialogs().empty());
}

// The levers explain that their quest is not passed until the priest's
// talk, which starts the alchemy's first stage from the main building's
// side, keeps its goal link and its speech number.
TEST_F(IndianTest, ThePriestUnlocksTheLeversAndStartsTheAlchemy)
{
    Level().scenario = New<Game::LevelScenarioAlchemy>();
    Game::IndianPriest40& priest = The<Game::IndianPriest40>();
    EXPECT_EQ(Talk(priest), "npc_indian_priest_40_speech_0.anm2");
    EXPECT_EQ(Game::ObjectAs<Game::LevelScenarioAlchemy>(Level().scenario)->stage, 0);
    EXPECT_EQ(Goal(Game::IndianPriest40::kGoal).current, 1);
    EXPECT_FALSE(priest.goalLink.IsNull());
    EXPECT_EQ(priest.speechNumber, 0);
    EXPECT_TRUE(The<Game::DoorLever>().enabled);
    EXPECT_FALSE(priest.selectable);
    EXPECT_FALSE(priest.questWanted);
}

// The hut's druid walks over and casts for two plays of his cast; the magic
// smoke rises from the cast's start for 4 s, the cauldron sounds once, and
// the cast's end counts for goal 91 and sends the player back to the Indian
// (and to no other character), even one already talked to.
TEST_F(IndianTest, TheBoilersBrewReArmsOnlyTheIndian)
{
    Game::Indian& indian = The<Game::Indian>();
    indian.selectable = indian.questWanted = false;
    Game::Boiler& boiler = The<Game::Boiler>();
    EXPECT_TRUE(boiler.selectable);
    const int sounds = Played("cauldron");
    const int aboveX = static_cast<int>(boiler.x + boiler.w / 2.0f);
    const int aboveY = static_cast<int>(boiler.y) + 10;
    const leveltest::Rgb clear = leveltest::Pixel(Screenshot(), aboveX, aboveY);
    ClickCentre(boiler);
    Game::GlobalTask* job = JobOf(Level().druidTasks, Handle(boiler.ownIndex));
    ASSERT_NE(job, nullptr);
    const float cast = PlanStep(*job, 0, 0).duration;
    EXPECT_EQ(cast, 2.0f * FirstHutCastPlay());
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("cast"));

    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return boiler.magicSmoke->playing; }));
    EXPECT_EQ(Played("cauldron"), sounds + 1);
    EXPECT_GT(boiler.magicSmokeTime, 4.0f - 2.0f / kStepsPerSecond);
    Step(kStepsPerSecond);
    EXPECT_FALSE(leveltest::Near(leveltest::Pixel(Screenshot(), aboveX, aboveY), clear, 30))
        << "the magic smoke rises over the brew";
    Step(3 * kStepsPerSecond - 2);
    EXPECT_TRUE(boiler.magicSmoke->playing);
    Step(3);
    EXPECT_FALSE(boiler.magicSmoke->playing) << "4 s from the cast's start";
    ASSERT_TRUE(StepUntil(static_cast<int>(cast * kStepsPerSecond),
                          [&] { return Goal(Game::Boiler::kGoal).current == 1; }));
    EXPECT_TRUE(boiler.goalLink.IsNull());
    Step();
    EXPECT_FALSE(boiler.selectable) << "used once";

    EXPECT_EQ(indian.speechNumber, Game::Indian::kReturnSpeech);
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(indian.goalLink)->kind, Game::Indian::kReturnGoal);
    EXPECT_TRUE(indian.selectable);
    EXPECT_TRUE(indian.questWanted);
    EXPECT_EQ(indian.speechClips.Count(), 1);
    EXPECT_EQ(The<Game::IndianPriest40>().speechNumber, 0);
    EXPECT_EQ(The<Game::Indian28>().speechNumber, 0);
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(The<Game::Indian28>().goalLink)->kind,
              Game::Indian28::kGoal);
}

// Two druids ordered: each casts two plays of the cast, but only the first
// one's cast carries the smoke, the sound and the goal; he leaves at once,
// the second idles 1 to 1.5 s after his own cast.
TEST_F(IndianTest, WithTwoDruidsOnlyTheFirstCastBrews)
{
    Game::Boiler& boiler = The<Game::Boiler>();
    Game::ObjectInfo& row = gGame->objectsInfo.Boiler;
    const int32_t people = row.PeopelsCost;
    row.PeopelsCost = 2;
    boiler.DoAction();
    row.PeopelsCost = people;
    const Game::GlobalTask* job = JobOf(Level().druidTasks, Handle(boiler.ownIndex));
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->workPlans.Count(), 2);
    const float cast = 2.0f * FirstHutCastPlay();
    for (int32_t slot = 0; slot < 2; ++slot) {
        const Game::Task& brew = PlanStep(*job, slot, 0);
        EXPECT_EQ(brew.action, String("cast")) << slot;
        EXPECT_EQ(brew.duration, cast) << slot;
        EXPECT_EQ(brew.usesWorkBonus, 0) << slot;
        const bool first = slot == 0;
        EXPECT_EQ(brew.onStart.IsEmpty(), !first) << slot;
        EXPECT_EQ(brew.onProgress.IsEmpty(), !first) << slot;
        EXPECT_EQ(brew.onFinish.IsEmpty(), !first) << slot;
        const Game::Task& idle = LastPlanStep(*job, slot);
        EXPECT_EQ(idle.action, String("idle")) << slot;
        if (first) {
            EXPECT_EQ(idle.duration, 0.0f);
        } else {
            EXPECT_GE(idle.duration, 1.0f);
            EXPECT_LE(idle.duration, 1.5f);
        }
    }
}

// The trace shows the chief's and the storyteller's speeches and the boiler
// brewing.
TEST_F(IndianTest, TheTraceShowsTheSpeechesAndTheBrew)
{
    levelplay::TraceObserver observer;
    observer.Start(Level());
    The<Game::Indian28>().speechNumber = 1;
    The<Game::Indian38>().speechNumber = 3;
    The<Game::Boiler>().magicSmokeTime = 1.0f;
    levelplay::Step(false);
    std::ostringstream out;
    observer.AfterStep(Level(), 17, out);
    EXPECT_NE(out.str().find("Objects\\indian_boss#0 stage 1\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Objects\\indian_38#0 stage 3\n"), std::string::npos);
    EXPECT_NE(out.str().find("Objects\\boiler#0 active 1\n"), std::string::npos);
}

// The boiler's druid loops his standing figure and never takes a click.
TEST_F(IndianTest, TheBoilersDruidOnlyStands)
{
    Game::BoilerDruid& druid = The<Game::BoilerDruid>();
    ClickCentre(druid);
    Step(3 * kStepsPerSecond);
    EXPECT_EQ(druid.current.Get(), druid.stand.Get());
    EXPECT_EQ(druid.workProgress, -1.0f);
    EXPECT_EQ(JobOf(Level().druidTasks, Handle(druid.ownIndex)), nullptr);
}

// The fires burn on the logs under the pot and the bubbles on the brew at its
// rim, each drawn in front of the cauldron rather than hidden behind it.
TEST_F(IndianTest, TheBoilersFiresAndBubblesShowUnderThePotAndOnTheBrew)
{
    Game::Boiler& boiler = The<Game::Boiler>();
    Step(2);
    const auto middle = [](const Game::ParticlesObject& effect) {
        return FloatPoint{effect.x + Game::ParticlesObject::kHalfSize,
                          effect.y + Game::ParticlesObject::kHalfSize};
    };
    const float xs[] = {boiler.x + 44.0f, boiler.x + 64.0f, boiler.x + 84.0f};
    for (int32_t i = 0; i < 3; ++i) {
        const Game::ParticlesObject& fire = *boiler.fires.At(i);
        EXPECT_EQ(middle(fire).x, xs[i]) << i;
        EXPECT_GT(middle(fire).y, boiler.y + 0.7f * boiler.h) << i;
        EXPECT_GT(fire.DepthKey(), boiler.DepthKey()) << i;
    }
    const FloatPoint bubbles = middle(*boiler.bubbles);
    EXPECT_EQ(bubbles.x, boiler.x + boiler.w / 2.0f);
    EXPECT_LT(bubbles.y, boiler.y + 0.5f * boiler.h);
    EXPECT_GT(boiler.bubbles->DepthKey(), boiler.DepthKey());
}

} // namespace indiantest
