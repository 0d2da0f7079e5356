// The goals of a running level: progress, the two stages of completion, the
// goal line's choice of goals, the level's completion and the experience
// each confirmed goal brings.
#include "../support/LevelFixture.h"

#include "buildings/BuildPlace.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/FormattedText.h"
#include "gamedata/LevelInfo.h"
#include "gamedata/Player.h"
#include "gui/GUI.h"
#include "hud/ExpirienceManager.h"
#include "hud/GoalsPanel.h"
#include "objects/MapObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Game::GoalItem;
using Game::ObjectAs;

// Kinds the level neither feeds nor recounts by itself.
constexpr int32_t kQuestA = 60;
constexpr int32_t kQuestB = 61;
constexpr int32_t kQuestC = 62;
constexpr int32_t kQuestD = 63;
constexpr int32_t kQuestE = 64;

// The tests write the goals they need into the level's table row, load level 1, then report
// progress by hand and step the game. The row must be filled before LoadLevel, since the load
// builds the goal line from it.
class GoalsTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        // Row() reaches through gGame, so the base set-up runs before the row is touched.
        LevelFixture::SetUp();
        // An amount of 0 takes a kind out of the level, so after this loop a test has just the
        // goals it sets itself. Id is left as it was, because SetGoal writes it for each goal that
        // counts.
        for (int32_t kind = 0; kind < Row().Goals.Count(); ++kind) {
            Row().Goals.At(kind).Amount = 0;
            Row().Goals.At(kind).Prerequisites.Clear();
        }
    }
    static Game::LevelInfo& Row() { return gGame->levelsInfo.At(0); }
    // The group is added to the row's prerequisites and nothing is cleared here, so a second call
    // for the same kind with a group would pile it onto the first. The kind is the index into
    // Goals; the id is what orders the line.
    static void SetGoal(int32_t kind, int32_t amount, int32_t id, std::vector<int32_t> group = {})
    {
        Game::GoalInfo& goal = Row().Goals.At(kind);
        goal.Amount = amount;
        goal.Id = id;
        for (int32_t other : group) {
            goal.Prerequisites.Add(other);
        }
    }
    // Looked up through the running level's hud on each call, so a level must be loaded first.
    static Game::GoalsPanel& Panel() { return *ObjectAs<Game::GUI>(Level().hud)->goalsPanel; }
    static GoalItem& Goal(int32_t kind) { return *Panel().GetGoal(kind); }
    static std::string Caption(int32_t kind)
    {
        return WStringToString(Goal(kind).CaptionText()).Chars();
    }
    // The expected captions are built from the string table by the goal's own key, so a change of
    // wording does not break the tests.
    static std::string Name(int32_t kind)
    {
        return WStringToString(gGame->stringsInfo.GetString(Goal(kind).textKey)).Chars();
    }
    // Gives the shown kinds in the order of the panel's items, so a comparison checks the order of
    // the line as well as the choice of goals.
    static std::vector<int32_t> Shown()
    {
        std::vector<int32_t> kinds;
        for (const Handle& item : Panel().items) {
            if (ObjectAs<GoalItem>(item)->shown) {
                kinds.push_back(ObjectAs<GoalItem>(item)->kind);
            }
        }
        return kinds;
    }
    // The manager hangs on gGame and not on the level, so a reference to it can be held across
    // LoadLevel, as the last test does.
    static Game::ExpirienceManager& Experience()
    {
        return *ObjectAs<Game::ExpirienceManager>(gGame->experience);
    }
};

TEST_F(GoalsTest, ProgressStopsAtTheTargetAndTheBaseFollowsItDown)
{
    SetGoal(kQuestA, 3, 1);
    SetGoal(kQuestB, 4, 2);
    SetGoal(kQuestC, 1, 3);
    LoadLevel(1);
    GoalItem& three = Goal(kQuestA);
    // Five steps against a target of 3: current is cut to 3, and the goal counts as reached at
    // once.
    three.AddProgress(5, Handle());
    EXPECT_EQ(three.current, 3);
    EXPECT_TRUE(three.completed) << "reached at once";
    EXPECT_EQ(Caption(kQuestA), Name(kQuestA) + ": 3/3");
    three.AddProgress(1, Handle());
    EXPECT_EQ(three.current, 3);

    GoalItem& four = Goal(kQuestB);
    four.AddProgress(1, Handle());
    // From 1 down by 2 gives current -1, and base follows it down to -1. The caption shows current
    // less base: 0 of 4 here, then 1 of 4 once the next step brings current to 0.
    four.AddProgress(-2, Handle());
    EXPECT_EQ(four.current, -1);
    EXPECT_EQ(four.base, -1);
    EXPECT_EQ(Caption(kQuestB), Name(kQuestB) + ": 0/4");
    four.AddProgress(1, Handle());
    EXPECT_EQ(Caption(kQuestB), Name(kQuestB) + ": 1/4");

    EXPECT_EQ(Caption(kQuestC), Name(kQuestC)) << "a target of 1 has no counter";
    // SetUp left this kind with an amount of 0, so the report is dropped.
    Goal(kQuestD).AddProgress(1, Handle());
    EXPECT_EQ(Goal(kQuestD).current, 0) << "not a goal of this level";
}

TEST_F(GoalsTest, ProgressWhileTheGroupIsShortIsKeptAndConfirmationComesWithTheEffect)
{
    SetGoal(kQuestA, 1, 1);
    SetGoal(kQuestB, 3, 2, {kQuestA});
    LoadLevel(1);
    GoalItem& first = Goal(kQuestA);
    GoalItem& second = Goal(kQuestB);
    // The group's goal is not reached yet, so this job is put by. It must neither count now nor be
    // lost.
    second.AddProgress(1, Handle());
    Step();
    EXPECT_EQ(second.current, 0) << "the group is short: not counted yet";

    // Reaching sets completed at once, while IsCompleted turns true only when the effect has
    // arrived. CanProgress goes by the first stage of the group's goals and IsGroupCompleted by
    // the second, which is why the two differ in the checks below.
    first.AddProgress(1, Handle());
    EXPECT_TRUE(first.completed);
    EXPECT_FALSE(first.IsCompleted()) << "reached, its effect still flying";
    EXPECT_FALSE(second.IsGroupCompleted());
    EXPECT_TRUE(second.CanProgress()) << "a reached group lets it count";
    second.AddProgress(1, Handle());
    EXPECT_EQ(second.current, 0) << "joins the kept job, which waits to be seen";

    // Read while the goal is reached but unconfirmed, so the difference later is the award for the
    // confirmation alone.
    const int32_t before = Experience().levelTotal;
    EXPECT_FALSE(first.IsCompleted()) << "still flying";
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return first.IsCompleted(); }))
        << "the effect arrived";
    EXPECT_TRUE(second.IsGroupCompleted());
    int32_t award = 0;
    // The award is taken from the points table, so the check holds whatever the game data gives
    // for a goal.
    ASSERT_TRUE(Experience().points.Find(String("event_goal_completed"), award));
    EXPECT_EQ(Experience().levelTotal, before + award);
    // The wait ends at the first change from 0. Had the two jobs been counted one after the other,
    // it would stop at 1 and the next check would fail.
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return second.current != 0; }));
    EXPECT_EQ(second.current, 2) << "both jobs at once";
    // Another second of steps shows that the kept jobs are used up: counting them again would
    // bring current to its target of 3.
    Step(kStepsPerSecond);
    EXPECT_EQ(second.current, 2) << "counted once";
}

// A job kept while its goal waited counts only once its caption stands in the
// goal line at full strength: the player sees what counted, its sparkles
// fly to it, and "Done" goes up by one for each goal, apart.
TEST_F(GoalsTest, AJobKeptWhileItsGoalWaitedCountsInTheLine)
{
    SetGoal(kQuestA, 1, 1);
    SetGoal(kQuestB, 1, 2, {kQuestA});
    LoadLevel(1);
    GoalItem& waiting = Goal(kQuestB);
    waiting.AddProgress(1, Handle());
    Goal(kQuestA).AddProgress(1, Handle());
    // The wait ends as completed turns true, so the fade and the count below are read at the
    // moment the kept job counts.
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return waiting.completed; }));
    EXPECT_TRUE(waiting.shown);
    EXPECT_EQ(waiting.fade.GetValue(), 1.0f) << "its caption at full strength";
    EXPECT_TRUE(Goal(kQuestA).IsCompleted()) << "its group's goal confirmed before";
    // The first goal is confirmed and the second only reached, so the count stands at 1 and goes
    // to 2 with the second effect.
    EXPECT_EQ(Panel().finished, 1);
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return waiting.IsCompleted(); }));
    Step();
    EXPECT_EQ(Panel().finished, 2);
}

// A job kept while its goal waited completes it once the group is reached:
// the goal is not the last one open, and the clock runs on.
TEST_F(GoalsTest, AGoalCompletedByAKeptJobLeavesTheClockRunningWhileAnotherIsOpen)
{
    SetGoal(kQuestA, 1, 1);
    SetGoal(kQuestB, 1, 2, {kQuestA});
    SetGoal(kQuestC, 1, 3);
    Game::Level& level = LoadLevel(1);
    Goal(kQuestB).AddProgress(1, Handle());
    Goal(kQuestA).AddProgress(1, Handle());
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return Goal(kQuestB).completed; }));
    EXPECT_FALSE(level.clockStopped) << "another goal is open";
}

// A one-shot job done before its goal opens (ruins pulled down early) is
// counted as the group is reached, with no further report; a resource goal
// counts what the level holds then, not the gains on the way.
TEST_F(GoalsTest, AJobDoneWhileItsGoalWaitsCountsOnceTheGroupIsReached)
{
    // Unlike the quest kinds, this one is fed by the level itself from its stock.
    constexpr int32_t kWood = 0;
    SetGoal(kQuestA, 1, 1);
    SetGoal(kQuestB, 1, 2, {kQuestA});
    // The target lies far above the stock used here, so the goal stays open and its count is not
    // cut off.
    SetGoal(kWood, 1000, 3, {kQuestA});
    LoadLevel(1);
    Goal(kQuestB).AddProgress(1, Handle());
    // The stock rises to 40 and falls back to 10 while the goal waits. Kept gains would show as 40
    // or so; counting the stock at the opening gives 10.
    Level().SetAllResources(40);
    Step();
    Level().SetAllResources(10);
    Step();
    EXPECT_FALSE(Goal(kQuestB).completed);
    Goal(kQuestA).AddProgress(1, Handle());
    EXPECT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return Goal(kQuestB).completed; }))
        << "the kept job counted";
    EXPECT_EQ(Goal(kWood).current - Goal(kWood).base, 10) << "the stock, no kept gains";
    // The group is still reached after the reset, so a kept job left over would complete the goal
    // again in the next step.
    Goal(kQuestB).Reset();
    Step();
    EXPECT_FALSE(Goal(kQuestB).completed) << "a reset starts from nothing";
}

// A group's kind that the level does not use is never reached: it holds up
// neither the goal's counting nor its place in the line.
TEST_F(GoalsTest, AGroupKindTheLevelDoesNotUseHoldsUpNothing)
{
    // The goal waits for a kind whose amount is 0. Taken as an open goal, that kind would hold
    // this one up for good.
    SetGoal(kQuestA, 2, 1, {kQuestD});
    LoadLevel(1);
    EXPECT_TRUE(Goal(kQuestA).IsGroupCompleted());
    EXPECT_EQ(Shown(), std::vector<int32_t>{kQuestA});
    Goal(kQuestA).AddProgress(1, Handle());
    EXPECT_EQ(Caption(kQuestA), Name(kQuestA) + ": 1/2");
}

TEST_F(GoalsTest, ReachingAGoalRecountsTheSettlementButReachingTheSettlementDoesNot)
{
    SetGoal(GoalItem::kRestoreSettlementGoal, 1, 1);
    SetGoal(kQuestA, 1, 2);
    WriteLevel(1, ""); // the demo's own places would count
    LoadLevel(1);
    // A new place counts as open until its empty flag is cleared below. It is added after the
    // load, so it is the one place a recount can find.
    HandleOf<Game::BuildPlace> open = New<Game::BuildPlace>();
    Level().objects.Add(open);
    GoalItem& settled = Goal(GoalItem::kRestoreSettlementGoal);
    // Reported by hand, the settlement goal completes although a place is open: reaching it sets
    // off no recount of itself.
    settled.AddProgress(1, Handle());
    EXPECT_TRUE(settled.completed) << "no recount, which the open place would undo";

    // Reaching any other goal recounts the places, and the open one takes the completion back.
    Goal(kQuestA).AddProgress(1, Handle());
    EXPECT_FALSE(settled.completed) << "recounted: a place is still open";
    open->empty = false;
    // A goal already reached cannot be reached again, so it is reset first. Reaching it anew
    // brings the recount that now finds no open place.
    Goal(kQuestA).Reset();
    Goal(kQuestA).AddProgress(1, Handle());
    EXPECT_TRUE(settled.completed);
    EXPECT_EQ(settled.current, 1);
}

// The ids are 10, 20, 30, 40 and 50. The goal with 30 waits for the one with 10, so the line
// starts with 10, 20, 40, and turns to 20, 30, 40 once 10 is confirmed. The goal with 50 stays out
// both times.
TEST_F(GoalsTest, TheLineShowsTheThreeLowestOpenIdsAndBackfills)
{
    SetGoal(kQuestA, 1, 50);
    SetGoal(kQuestB, 1, 10);
    SetGoal(kQuestC, 1, 40);
    SetGoal(kQuestD, 1, 20);
    SetGoal(kQuestE, 1, 30, {kQuestB});
    LoadLevel(1);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{kQuestB, kQuestD, kQuestC}))
        << "in id order; the fifth waits for its group";
    // The items are sorted by id, so a kind is not an index into them. GetGoal has to search.
    EXPECT_EQ(Panel().GetGoal(kQuestA)->kind, kQuestA) << "found by kind after sorting";

    Goal(kQuestB).AddProgress(1, Handle());
    Step();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{kQuestB, kQuestD, kQuestC}))
        << "shown until its effect has arrived";
    // A reached goal keeps its slot; only its confirmation frees it and opens the goal that waited
    // for it.
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return Goal(kQuestB).IsCompleted(); }));
    Step();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{kQuestD, kQuestE, kQuestC}));
    EXPECT_EQ(Panel().finished, 1);
    // Pending counts the goals not yet confirmed, shown or not: the three in the line and the one
    // with id 50.
    EXPECT_EQ(Panel().pending, 4);
    // The end of position is where the caption is going and GetValue is where it stands now, so an
    // end to the left means it is on its way from the second slot to the first.
    const GoalItem& leftmost = Goal(kQuestD);
    EXPECT_LT(leftmost.position.end, leftmost.position.GetValue()) << "gliding left";
}

// When the first goal goes, the others glide left and the fourth comes in at
// the end of the line: it fades in only once the glide has cleared its slot,
// so that no caption stands over one that comes.
TEST_F(GoalsTest, AGoalComingIntoTheLineFadesInOnceItsSlotIsClear)
{
    // The kind serves as the id too, so the line keeps the order of this list and the fourth goal
    // waits for a slot.
    for (int32_t kind : {kQuestA, kQuestB, kQuestC, kQuestD}) {
        SetGoal(kind, 1, kind);
    }
    LoadLevel(1);
    ASSERT_EQ(Shown(), (std::vector<int32_t>{kQuestA, kQuestB, kQuestC}));
    Goal(kQuestA).AddProgress(1, Handle());
    const GoalItem& coming = Goal(kQuestD);
    // Two spans overlap when each starts before the other ends. A caption at 450, 60 wide, covers
    // one at 500, since 450 lies before its end and 500 before 510. Edges that just touch do not
    // count, nor does a caption faded out.
    const auto covered = [&](const GoalItem& other) {
        const float left = coming.position.GetValue();
        const float otherLeft = other.position.GetValue();
        return other.fade.GetValue() > 0.0f && otherLeft < left + coming.DrawnWidth() &&
               left < otherLeft + other.DrawnWidth();
    };
    int overlaps = 0;
    // The overlaps are counted inside the condition, so they are looked for all through the fade
    // and not just at its end, when the glide is long over.
    EXPECT_TRUE(StepUntil(6 * kStepsPerSecond, [&] {
        if (coming.fade.GetValue() > 0.0f) {
            overlaps += int(covered(Goal(kQuestB))) + int(covered(Goal(kQuestC)));
        }
        return coming.fade.GetValue() == 1.0f;
    })) << "it comes in";
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{kQuestB, kQuestC, kQuestD}));
}

// The line is spaced by caption widths: a level starts with its goals
// resting in their slots, none gliding over its neighbour.
TEST_F(GoalsTest, TheLineStartsSettledAndSpacedByTheCaptions)
{
    // Targets above 1 add a counter to the caption, so the three captions differ in more than
    // their names.
    SetGoal(kQuestA, 3, 10);
    SetGoal(kQuestB, 1, 20);
    SetGoal(kQuestC, 5, 30);
    LoadLevel(1);
    // A single step gives a glide no time to finish, so a goal found at its slot was put there at
    // the start.
    Step();
    // The first slot is taken from the panel and the rest follow from it: a caption 100 wide at
    // 256 puts the next goal at 396, 40 past its end.
    float slot = Goal(Shown().front()).position.end;
    EXPECT_GE(slot, 256.0f);
    for (int32_t kind : Shown()) {
        const GoalItem& goal = Goal(kind);
        EXPECT_FLOAT_EQ(goal.position.GetValue(), slot) << Caption(kind);
        EXPECT_FLOAT_EQ(goal.position.end, slot) << Caption(kind);
        slot += float(ObjectAs<Game::FormattedText>(goal.caption)->width) + 40.0f;
    }
    // Without this the loop would pass just as well over a line that shows too few goals.
    EXPECT_EQ(Shown().size(), 3u);
}

// The first goal stands 256 points from the screen's edge, or further when
// the summary before it (the level's title and the count) is longer, so that
// the two never touch.
TEST_F(GoalsTest, TheFirstGoalStandsClearOfTheSummary)
{
    struct Case {
        int32_t chapter, level;
    };
    // The bonus level's short title leaves the line at 256.
    int atTheMark = 0;
    for (const Case& c : {Case{0, 1}, Case{1, 4}, Case{4, 38}, Case{1, 999}}) {
        SCOPED_TRACE(c.level);
        SetGoal(kQuestA, 3, 10);
        SetGoal(kQuestB, 1, 20);
        // The numbers shape the summary's title, so they are written before each round loads the
        // level again.
        Row().ChapterNumeration = c.chapter;
        Row().LevelNumeration = c.level;
        LoadLevel(1);
        Step();
        const float summaryEnd = float(ObjectAs<Game::FormattedText>(Panel().summary)->width);
        const float first = Goal(kQuestA).position.end;
        // A summary 300 wide moves the first goal to 316, while one 200 wide would give 216 and
        // leaves it at 256.
        EXPECT_FLOAT_EQ(first, std::max(256.0f, summaryEnd + 16.0f));
        atTheMark += summaryEnd + 16.0f < 256.0f ? 1 : 0;
        EXPECT_FLOAT_EQ(Goal(kQuestB).position.end,
                        first + float(ObjectAs<Game::FormattedText>(Goal(kQuestA).caption)->width) +
                            40.0f);
    }
    // Just one of the four cases may rest at 256, so both sides of the maximum are known to have
    // been tried.
    EXPECT_EQ(atTheMark, 1);
}

TEST_F(GoalsTest, TheLastPendingGoalHoldsTheTimersAndCompletesTheLevelOnce)
{
    SetGoal(kQuestA, 1, 1);
    SetGoal(kQuestB, 1, 2);
    Game::Level& level = LoadLevel(1);
    Step();
    Goal(kQuestA).AddProgress(1, Handle());
    EXPECT_FALSE(level.clockStopped) << "another goal is pending";
    // The first goal has to be confirmed before the second is reached, so that the second is the
    // last one pending.
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return Goal(kQuestA).IsCompleted(); }));
    Step();
    // Reaching the last goal stops the clock at once, so no time is lost to its effect. The level
    // completes later, with the confirmation.
    Goal(kQuestB).AddProgress(1, Handle());
    EXPECT_TRUE(level.clockStopped) << "the last one: the clock waits for its effect";
    EXPECT_FALSE(level.completed);
    Step(2);
    EXPECT_FALSE(level.completed) << "its sparkles still fly";
    EXPECT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return level.completed; }));
    EXPECT_EQ(Panel().pending, 0);

    // The reset brings the goal back to pending, yet the level's completion stands.
    Goal(kQuestB).Reset();
    Step(2);
    EXPECT_EQ(Panel().pending, 1);
    EXPECT_TRUE(level.completed) << "set once, never cleared";
}

// Pending is 0 here from the start, so a count of 0 must not by itself complete a level.
TEST_F(GoalsTest, ALevelWithoutGoalsNeverCompletes)
{
    Game::Level& level = LoadLevel(1);
    Step(3);
    EXPECT_FALSE(level.completed);
    EXPECT_EQ(Panel().pending + Panel().finished, 0);
}

TEST_F(GoalsTest, AGroupNamingAnUnknownKindLosesItWithALogLine)
{
    SetGoal(kQuestA, 1, 1);
    SetGoal(kQuestB, 1, 2, {kQuestA, 126, -1});
    LoadLevel(1);
    // The load takes 126 and -1 out of the row itself, which leaves the one kind that exists.
    EXPECT_EQ(Row().Goals.At(kQuestB).Prerequisites.Count(), 1);
    EXPECT_NE(Log().find("waits for goal 126"), std::string::npos);
    Goal(kQuestB).AddProgress(1, Handle());
    EXPECT_FALSE(Goal(kQuestB).completed) << "the rest of the group still gates";
}

TEST_F(GoalsTest, AClickOnAnOpenGoalBlinksTheObjectsBoundToIt)
{
    SetGoal(kQuestA, 1, 1);
    SetGoal(kQuestB, 1, 2, {kQuestA});
    LoadLevel(1);
    HandleOf<Game::MapObject> bound = New<Game::MapObject>();
    HandleOf<Game::MapObject> other = New<Game::MapObject>();
    HandleOf<Game::MapObject> waiting = New<Game::MapObject>();
    bound->goalLink = Panel().GetGoal(kQuestA);
    waiting->goalLink = Panel().GetGoal(kQuestB);
    // All three objects are in the level before the first click, so a pulse that stays off shows a
    // choice and not a missing object.
    for (const Handle& object : {Handle(bound), Handle(other), Handle(waiting)}) {
        Level().objects.Add(object);
    }
    // The goal's own group is not done, so a click on it must leave even its bound object alone.
    Goal(kQuestB).OnTouchDown({0, 0}, 0);
    // The white pulse runs from 0 once started, -1 while stopped.
    EXPECT_LT(waiting->highlightPulse, 0.0f) << "its group is open";
    Goal(kQuestA).OnTouchDown({0, 0}, 0);
    EXPECT_GE(bound->highlightPulse, 0.0f);
    EXPECT_LT(other->highlightPulse, 0.0f);
}

TEST_F(GoalsTest, ExperienceGoesToTheSelectedModeAndUnknownKeysAwardNothing)
{
    HandleOf<Game::Player> player = Game::NewPlayer();
    // Experience is written to the current player's record for the selected mode, so the player is
    // put in place first.
    gGame->currentPlayer = player;
    Game::ExpirienceManager& experience = Experience();
    // The table is cut down to one known key worth 3, so the totals can be checked exactly and the
    // goal key becomes an unknown one.
    experience.points.Clear();
    experience.points.Insert(String("action_gather_wood"), 3);
    experience.runningTotal = experience.levelTotal = 0;

    player->SelectedMode = Game::Player::Normal;
    experience.AddExperience(String("action_gather_wood"));
    player->SelectedMode = Game::Player::Hardcore;
    experience.AddExperience(String("action_gather_wood"));
    // The key differs only in its capital letter and must award nothing: the lookup minds the
    // case.
    experience.AddExperience(String("Action_gather_wood"));
    experience.AddExperience(String("event_goal_completed"));
    EXPECT_EQ(player->Stats.At(Game::Player::Relax)->Expirience, 0);
    EXPECT_EQ(player->Stats.At(Game::Player::Normal)->Expirience, 3);
    EXPECT_EQ(player->Stats.At(Game::Player::Hardcore)->Expirience, 3);
    // The two awards of 3 went to different modes, but both totals count them together.
    EXPECT_EQ(experience.levelTotal, 6);
    EXPECT_EQ(experience.runningTotal, 6);

    LoadLevel(1);
    EXPECT_EQ(experience.levelTotal, 0) << "a level starts its own count";
    EXPECT_EQ(experience.runningTotal, 6);
    EXPECT_EQ(player->Stats.At(Game::Player::Normal)->Levels.Count(), 44);
}

} // namespace
