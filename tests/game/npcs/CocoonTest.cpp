// The spiders' cocoons on level 1's grass beside the main building: two
// workers cut one open and each frees its person; the walkers leave at the
// main building, and the southern Indian's release calls the narrator.
#include "../buildings/QuestLevel.h"

#include "npcs/Cocoon.h"
#include "npcs/Indian38.h"
#include "npcs/NPCDialogDunmeli.h"
#include "npcs/NorthenIndian.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class CocoonTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\cocoon_kelvor" type="3" x="250" y="300"/>)" +
                       R"(<editor name="Objects\cocoon_quest_indian" type="3" x="560" y="440"/>)";
        QuestLevel::SetUp();
        for (Game::Cocoon* cocoon : ObjectsOf<Game::Cocoon>()) {
            (cocoon->personKind == Game::Cocoon::SouthernIndian ? southern : northern) =
                HandleOf<Game::Cocoon>(Handle(cocoon->ownIndex));
        }
        SetStock(50, 50, 50, 50);
        SetGoal(Game::Cocoon::kRemoveCocoonGoal, 2);
        AddSecondWorker();
        Step();
    }
    void TearDown() override
    {
        northern.Release();
        southern.Release();
        QuestLevel::TearDown();
    }

    static size_t CocoonWalkers() { return ObjectsOf<Game::NorthenIndian>().size(); }

    HandleOf<Game::Cocoon> northern;
    HandleOf<Game::Cocoon> southern;
};

// Both workers cut, talk and go home; the cut lasts one play of the tearing
// picture and opens the walk grid. Each talk frees a walker; both leave at
// the main building, and only the first to arrive counts.
TEST_F(CocoonTest, TwoWorkersFreeTwoWalkersAndTheGoalCountsOnce)
{
    ASSERT_TRUE(northern);
    EXPECT_EQ(northern->outlineIndex, Game::Cocoon::kClosedArea);
    ClickCentre(*northern);
    Game::GlobalTask* job = JobOf(Level().workerTasks, northern);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->workPlans.Count(), 2);
    const Game::Task& cut = PlanStep(*job, 0, 0);
    EXPECT_EQ(cut.action, String("action"));
    EXPECT_FLOAT_EQ(cut.duration, 1.2f);
    EXPECT_TRUE(PlanStep(*job, 1, 0).onFinish.IsEmpty()) << "the cut reports once";
    for (int32_t unit = 0; unit < 2; ++unit) {
        EXPECT_FALSE(PlanStep(*job, unit, 1).onFinish.IsEmpty()) << "every talk releases";
        EXPECT_EQ(LastPlanStep(*job, unit).action, String("move"));
    }

    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return northern->personVisible; }));
    EXPECT_FALSE(northern->selectable);
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond,
                          [&] { return northern->outlineIndex == Game::Cocoon::kOpenArea; }));
    EXPECT_EQ(northern->currentImage, northern->brokenImage);
    EXPECT_EQ(northern->layer, Game::Cocoon::kBrokenLayer);
    EXPECT_EQ(Played("cocon"), 1);

    std::set<const Game::NorthenIndian*> freed;
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond,
                          [&] {
                              for (const Game::NorthenIndian* walker :
                                   ObjectsOf<Game::NorthenIndian>()) {
                                  freed.insert(walker);
                              }
                              return freed.size() == 2 && CocoonWalkers() == 0;
                          }))
        << freed.size() << " freed, " << CocoonWalkers() << " still walking";
    EXPECT_FALSE(northern->personVisible);
    EXPECT_EQ(Goal(Game::Cocoon::kRemoveCocoonGoal).current, 1);
    EXPECT_TRUE(northern->goalLink.IsNull());
}

// A freed kelvor is a settler of his own, not one of the main building's:
// he walks there and leaves the map, counting the goal once.
TEST_F(CocoonTest, AFreedKelvorLeavesAtTheMainBuildingAndJoinsNobody)
{
    northern->personKind = Game::Cocoon::Kelvor;
    const auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    const int32_t settlers = home.workers.Count();
    const auto strangers = [&] {
        std::set<const Game::Worker*> found;
        for (const Game::Worker* worker : ObjectsOf<Game::Worker>()) {
            if (home.workers.IndexOf(Handle(worker->ownIndex)) < 0) {
                found.insert(worker);
            }
        }
        return found;
    };
    ClickCentre(*northern);
    std::set<const Game::Worker*> freed;
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond,
                          [&] {
                              const std::set<const Game::Worker*> now = strangers();
                              freed.insert(now.begin(), now.end());
                              return freed.size() == 2 && now.empty();
                          }))
        << freed.size() << " freed";
    EXPECT_EQ(CocoonWalkers(), 0u);
    EXPECT_EQ(home.workers.Count(), settlers);
    EXPECT_EQ(Goal(Game::Cocoon::kRemoveCocoonGoal).current, 1);
}

// With two workers both talks end with a release, but the narrator opens
// his dialog once; the goal counts at the end of that talk, and the
// southern Indian stays in the broken cocoon.
TEST_F(CocoonTest, TheSouthernIndianCallsTheNarratorOnce)
{
    ASSERT_TRUE(southern);
    const HandleOf<Game::Indian38> narrator = New<Game::Indian38>();
    if (narrator->speechClips.Count() == 0) {
        narrator->speechClips.Add(WString(String("npc_preacher_speech_0.anm2")));
    }
    Level().AddObject(narrator);
    ClickCentre(*southern);
    std::set<const Game::NPCDialogDunmeli*> dialogs;
    const auto narratorDialogs = [&] {
        for (const Game::NPCDialogDunmeli* dialog : ObjectsOf<Game::NPCDialogDunmeli>()) {
            if (dialog->character == narrator) {
                dialogs.insert(dialog);
            }
        }
        return dialogs.size();
    };
    ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] { return narratorDialogs() == 1; }));
    EXPECT_EQ(Goal(Game::Cocoon::kRemoveCocoonGoal).current, 1);
    EXPECT_TRUE(southern->personVisible);
    ObjectsOf<Game::NPCDialogDunmeli>().at(0)->OnSkip(Handle());
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] {
        narratorDialogs();
        return JobOf(Level().workerTasks, southern) == nullptr;
    }));
    Step(2 * kStepsPerSecond);
    EXPECT_EQ(narratorDialogs(), 1u);
    EXPECT_EQ(Goal(Game::Cocoon::kRemoveCocoonGoal).current, 1);
    EXPECT_TRUE(southern->personVisible);
    EXPECT_EQ(CocoonWalkers(), 0u);
    Level().RemoveObject(narrator);
}

} // namespace
