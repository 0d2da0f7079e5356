// The head hunter on level 1's grass beside the main building, with two of
// his prisoners and a golden vein: his first talk through the choice dialog,
// the gold goal that re-arms him, and the second talk that frees the
// prisoners.
#include "../buildings/QuestLevel.h"

#include "gui/AnimatedInfoIcon.h"
#include "npcs/GoldenVein.h"
#include "npcs/HeadHunter.h"
#include "npcs/HeadHunterDialog.h"
#include "npcs/HeadHuntersVictim.h"
#include "objects/Animation.h"

#include <gtest/gtest.h>

namespace {

using Game::HeadHunter;
using Game::HeadHunterDialog;

constexpr int kHunterX = 300;
constexpr int kHunterY = 420;
constexpr int32_t kGold = 10;

class HeadHunterTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\head_hunter" type="3" x="300" y="420"/>)"
                       R"(<editor name="Objects\head_hunters_victim" type="3" x="520" y="440"/>)"
                       R"(<editor name="Objects\head_hunters_victim_1" type="3" x="580" y="440"/>)"
                       R"(<editor name="Objects\goldenVein_1" type="3" x="800" y="560"/>)";
        QuestLevel::SetUp();
        hunter = TheOne<HeadHunter>();
        SetStock(50, 50, 50, 50);
        SetGoal(HeadHunter::kGoldGoal, kGold);
        for (int32_t goal :
             {HeadHunter::kTalkGoal, HeadHunter::kReturnGoal, HeadHunter::kFreeGoal}) {
            SetGoal(goal, 1);
        }
        Step();
    }
    void TearDown() override
    {
        hunter.Release();
        QuestLevel::TearDown();
    }

    template <class T> static std::vector<T*> Open()
    {
        std::vector<T*> shown;
        for (T* dialog : ObjectsOf<T>()) {
            if (dialog->shown) {
                shown.push_back(dialog);
            }
        }
        return shown;
    }
    static bool Offered(const Game::Button& button)
    {
        return button.visible && button.enabled && button.acceptsTouch;
    }
    // The first talk through its dialog, with the answer chosen and skipped.
    void FirstTalk(bool aggression)
    {
        hunter->Talk();
        HeadHunterDialog& dialog = *Open<HeadHunterDialog>().at(0);
        aggression ? dialog.OnAggression(Handle()) : dialog.OnDiplomacy(Handle());
        dialog.OnSkip(Handle());
        Step();
    }

    HandleOf<HeadHunter> hunter;
};

// The paid talk opens the choice dialog: only "next_animation" during the
// first clip, and "next" on its last track ends it at once; then the two
// choices at their places, and with no choice it stays. Aggression plays its
// clip with "skip" offered and cuts the gold; the dialog's end unlocks the
// veins, counts goal 99 and links goal 100.
TEST_F(HeadHunterTest, TheFirstTalkOffersTheChoiceOnlyAtTheEndOfItsClip)
{
    EXPECT_TRUE(hunter->questIcon->shown);
    EXPECT_EQ(hunter->figure->playMode, Game::Animation::PingPong);
    ClickAt(kHunterX, kHunterY - 40);
    ASSERT_NE(JobOf(Level().workerTasks, hunter), nullptr);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [] { return !Open<HeadHunterDialog>().empty(); }));
    HeadHunterDialog& dialog = *Open<HeadHunterDialog>().at(0);
    EXPECT_EQ(dialog.comicsName, String("head_hunter_dialog.anm2"));
    EXPECT_GT(dialog.length, 0.0f);
    EXPECT_TRUE(Level().paused);
    EXPECT_TRUE(Offered(*dialog.nextButton));
    EXPECT_FALSE(dialog.skipButton->visible || dialog.skipButton->enabled);
    EXPECT_FALSE(dialog.aggressionButton->visible || dialog.diplomacyButton->visible);
    EXPECT_EQ(dialog.aggressionButton->x, 530.0f);
    EXPECT_EQ(dialog.aggressionButton->y, 475.0f);
    EXPECT_EQ(dialog.diplomacyButton->x, 230.0f);
    EXPECT_EQ(dialog.diplomacyButton->y, 475.0f);

    Step();
    DrawFrame();
    dialog.OnNextAnimation(Handle());
    Step();
    DrawFrame();
    EXPECT_FALSE(dialog.aggressionButton->visible);
    dialog.OnNextAnimation(Handle());
    EXPECT_EQ(dialog.time, dialog.length) << "next on the last track";
    Step();
    EXPECT_TRUE(Offered(*dialog.aggressionButton));
    EXPECT_TRUE(Offered(*dialog.diplomacyButton));
    EXPECT_FALSE(dialog.nextButton->visible || dialog.skipButton->visible);
    Step(2 * kStepsPerSecond);
    EXPECT_TRUE(dialog.shown) << "no end without a choice";

    // The choice is drawn: the aggression button's middle changes as it goes.
    const int px = static_cast<int>(dialog.aggressionButton->x + dialog.aggressionButton->w / 2);
    const int py = static_cast<int>(dialog.aggressionButton->y + dialog.aggressionButton->h / 2);
    const leveltest::Rgb offered = leveltest::Pixel(DrawFrame(), px, py);
    dialog.ToggleChoiceButtons();
    const leveltest::Rgb withdrawn = leveltest::Pixel(DrawFrame(), px, py);
    dialog.ToggleChoiceButtons();
    EXPECT_FALSE(leveltest::Near(offered, withdrawn, 8));
    EXPECT_EQ(hunter->speechNumber, 0);

    dialog.OnAggression(Handle());
    EXPECT_EQ(dialog.comicsName, String("head_hunter_agression.anm2"));
    EXPECT_EQ(dialog.time, 0.0f);
    EXPECT_TRUE(Offered(*dialog.skipButton));
    EXPECT_FALSE(dialog.aggressionButton->visible);
    EXPECT_EQ(Goal(HeadHunter::kGoldGoal).GetTarget(), 8);
    Step();
    EXPECT_TRUE(dialog.shown);
    dialog.OnSkip(Handle());
    Step();
    EXPECT_FALSE(dialog.shown);
    EXPECT_FALSE(Level().paused);
    EXPECT_EQ(hunter->speechNumber, 1);
    EXPECT_FALSE(hunter->selectable);
    EXPECT_EQ(Goal(HeadHunter::kTalkGoal).current, 1);
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(hunter->goalLink), &Goal(HeadHunter::kReturnGoal));
    EXPECT_TRUE(TheOne<Game::GoldenVein>()->unlocked);
}

// Aggression takes three quarters of the gold, rounded half up, from the
// goal's own target when it has one, else from the level's.
TEST_F(HeadHunterTest, AggressionCutsTheGoldToThreeQuartersRounded)
{
    struct Case {
        int32_t levelTarget;
        int32_t ownTarget;
        int32_t cut;
    };
    for (const Case& c : {Case{10, -1, 8}, Case{3, -1, 2}, Case{1, -1, 1}, Case{3, 10, 8}}) {
        SetGoal(HeadHunter::kGoldGoal, c.levelTarget);
        Goal(HeadHunter::kGoldGoal).ownTarget = c.ownTarget;
        HandleOf<HeadHunterDialog> dialog = New<HeadHunterDialog>();
        dialog->OnAggression(Handle());
        EXPECT_EQ(Goal(HeadHunter::kGoldGoal).GetTarget(), c.cut)
            << c.levelTarget << " own " << c.ownTarget;
    }
    Goal(HeadHunter::kGoldGoal).ownTarget = 7;
    HandleOf<HeadHunterDialog> dialog = New<HeadHunterDialog>();
    dialog->OnDiplomacy(Handle());
    EXPECT_EQ(dialog->comicsName, String("head_hunter_diplomacy.anm2"));
    EXPECT_EQ(Goal(HeadHunter::kGoldGoal).GetTarget(), 7) << "diplomacy keeps the price";
}

// Silent while the gold is short; the completed gold goal re-arms him. The
// second talk without a speech clip still frees both prisoners and counts
// goals 100 and 101, and nothing finishes the talk a second time.
TEST_F(HeadHunterTest, WithoutASpeechClipTheSecondTalkStillFreesThePrisoners)
{
    FirstTalk(false);
    EXPECT_EQ(Goal(HeadHunter::kGoldGoal).GetTarget(), kGold);
    Step(kStepsPerSecond);
    EXPECT_FALSE(hunter->selectable);
    EXPECT_FALSE(hunter->questIcon->shown);
    ASSERT_TRUE(Complete(HeadHunter::kGoldGoal));
    Step();
    EXPECT_TRUE(hunter->selectable);
    EXPECT_TRUE(hunter->questWanted);

    hunter->speechClips.Clear();
    hunter->Talk();
    EXPECT_TRUE(Open<Game::NPCDialogDunmeli>().empty());
    for (Game::HeadHuntersVictim* victim : ObjectsOf<Game::HeadHuntersVictim>()) {
        EXPECT_EQ(victim->current, victim->happy);
    }
    EXPECT_EQ(Goal(HeadHunter::kFreeGoal).current, 1);
    EXPECT_EQ(Goal(HeadHunter::kReturnGoal).current, 1);
    EXPECT_TRUE(hunter->goalLink.IsNull());
    EXPECT_FALSE(hunter->selectable);
    Step(kStepsPerSecond);
    EXPECT_EQ(hunter->speechNumber, 2);
}

// With his second clip the dialog plays it; its end leaves him silent at
// speech 3.
TEST_F(HeadHunterTest, TheSecondClipsEndLeavesHimSilent)
{
    FirstTalk(true);
    ASSERT_EQ(hunter->speechClips.Count(), 1);
    hunter->Talk();
    ASSERT_EQ(Open<Game::NPCDialogDunmeli>().size(), 1u);
    Game::NPCDialogDunmeli& clip = *Open<Game::NPCDialogDunmeli>().at(0);
    EXPECT_EQ(clip.comicsName, String("npc_head_hunter_speech_1.anm2"));
    EXPECT_EQ(hunter->speechNumber, 2);
    clip.OnSkip(Handle());
    Step();
    EXPECT_EQ(hunter->speechNumber, 3);
    EXPECT_EQ(hunter->speechClips.Count(), 0);
    EXPECT_FALSE(hunter->selectable);
}

// The prisoners start out of step; the second one faces the other way.
TEST_F(HeadHunterTest, PrisonersStartAtDifferentPhases)
{
    const std::vector<Game::HeadHuntersVictim*> victims = ObjectsOf<Game::HeadHuntersVictim>();
    ASSERT_EQ(victims.size(), 2u);
    EXPECT_NE(victims[0]->prison->elapsed, victims[1]->prison->elapsed);
    EXPECT_EQ(victims[0]->current, victims[0]->prison);
    EXPECT_EQ(victims[0]->prison->playMode, Game::Animation::PingPong);
    EXPECT_FALSE(victims[0]->prison->mirrorX);
    EXPECT_TRUE(victims[1]->prison->mirrorX);
    EXPECT_TRUE(victims[1]->happy->mirrorX);
    EXPECT_EQ(Log().find("has no class yet"), std::string::npos);
}

} // namespace
