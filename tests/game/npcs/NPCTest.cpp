// The talking characters on level 1's grass beside the main building: the
// preacher's paid talk, its comics dialog over the paused level, and the
// druids' own turns.
#include "../buildings/QuestLevel.h"

#include "buildings/Bush.h"
#include "buildings/House.h"
#include "descriptors/ObjectEditor.h"
#include "gui/AnimatedInfoIcon.h"
#include "npcs/Druid1.h"
#include "npcs/Druid5.h"
#include "npcs/NPCDialogDunmeli.h"
#include "npcs/Preacher.h"
#include "objects/Animation.h"
#include "screens/PauseMenu.h"
#include "tools/levelplay/TraceObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

constexpr int kPreacherX = 300;
constexpr int kPreacherY = 420;

class NPCTest : public buildingtest::QuestLevel {
protected:
    static constexpr int32_t kEscape = 27;

    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\Preacher" type="3" x="300" y="420"/>)" +
                       R"(<editor name="Objects\druid_1" type="3" x="600" y="560"/>)" +
                       R"(<editor name="Objects\bush" type="3" x="200" y="300"/>)" +
                       R"(<editor name="Objects\bush" type="3" x="650" y="400"/>)";
        QuestLevel::SetUp();
        preacher = TheOne<Game::Preacher>();
        druid = TheOne<Game::Druid1>();
        SetStock(50, 50, 50, 50);
        SetGoal(Game::Preacher::kGoal, 1);
        SetGoal(Game::Druid1::kGoal, 1);
        Step();
    }
    void TearDown() override
    {
        preacher.Release();
        druid.Release();
        QuestLevel::TearDown();
    }

    void ClickPreacher(bool right = false) { ClickAt(kPreacherX, kPreacherY - 40, right); }
    static std::vector<Game::NPCDialogDunmeli*> Dialogs()
    {
        return ObjectsOf<Game::NPCDialogDunmeli>();
    }
    // A named clip's dialog on the level, shown.
    static HandleOf<Game::NPCDialogDunmeli> OpenNamed(const char* clip)
    {
        HandleOf<Game::NPCDialogDunmeli> dialog(Game::NewNPCDialogDunmeli(String(clip)));
        Game::GameScreen::Add(gGame->currentLevel, dialog);
        dialog->Show();
        return dialog;
    }

    HandleOf<Game::Preacher> preacher;
    HandleOf<Game::Druid1> druid;
};

// Exact bytes after the last separator of either kind, up to the dot.
TEST_F(NPCTest, ClipTitlesMatchExactly)
{
    preacher->dialogueName = String("npc_indian");
    gGame->animationFiles.Clear();
    gGame->animationFiles.Add(String("data\\comics\\NPC_Indian_speech_0.anm2"));
    gGame->animationFiles.Add(String("data/comics/npc_indian_speech_1.anm2"));
    preacher->LoadSpeechClip();
    EXPECT_EQ(preacher->speechClips.Count(), 0);
    gGame->animationFiles.Add(String("data\\comics/npc_indian_speech_0.anm2"));
    preacher->LoadSpeechClip();
    ASSERT_EQ(preacher->speechClips.Count(), 1);
    EXPECT_EQ(preacher->speechClips.At(0), WString(String("npc_indian_speech_0.anm2")));
    EXPECT_EQ(Game::FileTitle(String("a\\b/c.d.e")), String("c"));
}

// A character placed on several levels speaks the words its level has for
// it, and its own where the level has none; another level's are not taken.
TEST_F(NPCTest, ALevelsOwnClipComesBeforeTheCharactersOwn)
{
    preacher->dialogueName = String("npc_indian");
    const String own =
        String("npc_indian_speech_0_level_") + String::FromInt(Level().levelNumber, 2);
    gGame->animationFiles.Clear();
    gGame->animationFiles.Add(String("data\\comics\\npc_indian_speech_0.anm2"));
    gGame->animationFiles.Add(String("data\\comics\\npc_indian_speech_0_level_99.anm2"));
    preacher->LoadSpeechClip();
    ASSERT_EQ(preacher->speechClips.Count(), 1);
    EXPECT_EQ(preacher->speechClips.At(0), WString(String("npc_indian_speech_0.anm2")));
    gGame->animationFiles.Add(String("data\\comics\\") + own + String(".anm2"));
    preacher->LoadSpeechClip();
    ASSERT_EQ(preacher->speechClips.Count(), 1);
    EXPECT_EQ(preacher->speechClips.At(0), WString(own + String(".anm2")));
}

// Paid, queued as one "talk" step with no idle; the dialog opens over the
// paused level when it ends; "skip" hides it, advances goal 80 and leaves
// the preacher silent.
TEST_F(NPCTest, ThePreachersTalkOpensHisComicAndAdvancesHisGoal)
{
    ASSERT_EQ(preacher->speechClips.Count(), 1);
    EXPECT_TRUE(preacher->questIcon->shown);
    const int food = Level().ResourceAmounts()[0];
    ClickPreacher();
    Game::GlobalTask* job = JobOf(Level().workerTasks, preacher);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(preacher->workProgress, 0.0f);
    EXPECT_EQ(Level().ResourceAmounts()[0], food - preacher->actionInfo->FoodCost);
    const Game::Task& talk = PlanStep(*job, 0, 0);
    EXPECT_EQ(talk.action, String("talk"));
    EXPECT_EQ(talk.duration, preacher->actionInfo->TimeCost);
    EXPECT_EQ(&talk, &LastPlanStep(*job, 0)) << "no idle, no carry";
    Step();
    EXPECT_FALSE(preacher->questIcon->shown) << "hidden while ordered";

    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [] { return !Dialogs().empty(); }));
    EXPECT_EQ(preacher->workProgress, -1.0f);
    EXPECT_TRUE(Level().paused);
    Game::NPCDialogDunmeli& dialog = *Dialogs().at(0);
    EXPECT_EQ(dialog.comicsName, String("npc_preacher_speech_0.anm2"));
    EXPECT_FALSE(Goal(Game::Preacher::kGoal).IsCompleted());
    dialog.OnSkip(Handle());
    Step();
    EXPECT_FALSE(dialog.shown);
    EXPECT_FALSE(Level().paused);
    EXPECT_EQ(Goal(Game::Preacher::kGoal).current, 1);
    EXPECT_TRUE(preacher->goalLink.IsNull());
    EXPECT_FALSE(preacher->selectable);
    EXPECT_TRUE(StepUntil(kStepsPerSecond, [] { return Dialogs().empty(); }))
        << "removed once faded out";
}

// The trace shows the icon going as the talk is ordered, and the level
// paused while the comic plays in a dialog named with its clip.
TEST_F(NPCTest, TheTraceShowsTheQuestIconThePauseAndTheClip)
{
    levelplay::TraceObserver observer;
    observer.Start(Level());
    std::ostringstream out;
    uint32_t ms = 0;
    const auto tracedStep = [&] {
        Step();
        observer.AfterStep(Level(), ms += 17, out);
        return !Dialogs().empty();
    };
    ClickPreacher();
    for (int i = 0; i < 40 * kStepsPerSecond && !tracedStep(); ++i) {
    }
    ASSERT_FALSE(Dialogs().empty());
    Dialogs().at(0)->OnSkip(Handle());
    tracedStep();
    const std::string trace = out.str();
    const size_t icon = trace.find("Objects\\Preacher#0 quest 0\n");
    const size_t paused = trace.find(" - paused 1\n");
    const size_t resumed = trace.find(" - paused 0\n");
    EXPECT_NE(icon, std::string::npos) << trace;
    EXPECT_LT(icon, paused) << trace;
    EXPECT_NE(paused, std::string::npos) << trace;
    EXPECT_LT(paused, resumed) << trace;
    EXPECT_NE(resumed, std::string::npos) << trace;
    const std::string dialog = " - dialog NPCDialogDunmeli npc_preacher_speech_0 ";
    EXPECT_NE(trace.find(dialog + "open\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find(dialog + "closed\n"), std::string::npos) << trace;
}

// Without a clip the talk is still paid and run, but nothing opens and
// FinishTalk never runs; a right click while queued cancels with a refund.
TEST_F(NPCTest, WithoutAClipTheTalkIsPaidButOpensNothing)
{
    const int food = Level().ResourceAmounts()[0];
    ClickPreacher();
    ClickPreacher(true);
    EXPECT_EQ(JobOf(Level().workerTasks, preacher), nullptr);
    EXPECT_EQ(preacher->workProgress, -1.0f);
    EXPECT_TRUE(
        StepUntil(3 * kStepsPerSecond, [&] { return Level().ResourceAmounts()[0] == food; }));

    preacher->speechClips.Clear();
    ClickPreacher();
    ASSERT_NE(JobOf(Level().workerTasks, preacher), nullptr);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return preacher->workProgress == -1.0f; }));
    Step();
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(Goal(Game::Preacher::kGoal).current, 0);
    EXPECT_TRUE(preacher->selectable);
    EXPECT_EQ(Level().ResourceAmounts()[0], food - preacher->actionInfo->FoodCost);
}

// The work timer stays 0 through the talk step, so a right click still
// cancels half way through the talk, when the task manager has long let the
// job go: the cost comes back, the settler stops, and neither the dialog nor
// the goal follows.
TEST_F(NPCTest, ARightClickDuringTheTalkCancelsItWithTheRefund)
{
    const int food = Level().ResourceAmounts()[0];
    ClickPreacher();
    const HandleOf<Game::GlobalTask> job = preacher->lateCancelJob;
    ASSERT_TRUE(job);
    const auto talk = [&] { return FirstUnitDoing(*job, "talk"); };
    const float half = preacher->actionInfo->TimeCost / 2.0f;
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond,
                          [&] { return talk() != nullptr && talk()->elapsed >= half; }));
    ASSERT_EQ(JobOf(Level().workerTasks, preacher), nullptr) << "the manager let it go";
    EXPECT_EQ(preacher->workProgress, 0.0f);

    ClickPreacher(true);
    EXPECT_EQ(preacher->workProgress, -1.0f);
    EXPECT_EQ(Level().ResourceAmounts()[0], food);
    EXPECT_FALSE(preacher->lateCancelJob);
    EXPECT_EQ(talk(), nullptr) << "the settler stopped talking";
    Step(5 * kStepsPerSecond);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(Goal(Game::Preacher::kGoal).current, 0);
    EXPECT_EQ(Level().ResourceAmounts()[0], food) << "refunded once";
    ClickPreacher();
    EXPECT_NE(JobOf(Level().workerTasks, preacher), nullptr) << "he can be asked again";
}

// Behind the open pause menu the clip stands still, and a dialog that hides
// then leaves the level paused.
TEST_F(NPCTest, ThePauseMenuFreezesTheClipAndKeepsTheLevelPaused)
{
    const HandleOf<Game::NPCDialogDunmeli> dialog = OpenNamed("npc_druid_16_speech_0.anm2");
    EXPECT_TRUE(Level().paused);
    Step(10);
    const float time = dialog->time;
    EXPECT_GT(time, 0.0f);
    Hud().TogglePauseMenu(Handle());
    Step(30);
    EXPECT_EQ(dialog->time, time);
    dialog->OnSkip(Handle());
    Step();
    EXPECT_FALSE(dialog->shown);
    EXPECT_TRUE(Level().paused) << "the pause menu still holds it";
    Hud().TogglePauseMenu(Handle());
    Step();
    EXPECT_FALSE(Level().paused);
}

// Orders given around a talk are kept: a bush ordered right after the talk
// and another in the second before the talk opens are both still queued
// when it opens, and both are picked once it is over.
TEST_F(NPCTest, OrdersGivenJustBeforeATalkOpensAreKept)
{
    const std::vector<Game::Bush*> bushes = ObjectsOf<Game::Bush>();
    ASSERT_EQ(bushes.size(), 2u);
    const auto order = [&](Game::Bush& bush) {
        ClickTouchCentre(bush);
        ASSERT_EQ(bush.workProgress, 0.0f) << "ordered";
    };
    ClickPreacher();
    const HandleOf<Game::GlobalTask> job = preacher->lateCancelJob;
    ASSERT_TRUE(job);
    order(*bushes[0]);
    const float lastSecond = preacher->actionInfo->TimeCost - 1.0f;
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] {
        const Game::Task* talk = FirstUnitDoing(*job, "talk");
        return talk != nullptr && talk->elapsed >= lastSecond;
    }));
    order(*bushes[1]);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [] { return !Dialogs().empty(); }));
    for (const Game::Bush* bush : bushes) {
        EXPECT_NE(JobOf(Level().workerTasks, Handle(bush->ownIndex)), nullptr);
    }
    Dialogs().at(0)->OnSkip(Handle());
    for (const Game::Bush* bush : bushes) {
        EXPECT_TRUE(StepUntil(60 * kStepsPerSecond, [&] { return bush->workProgress > 0.0f; }));
    }
}

// Escape over a talk or a comic opens the pause menu; Continue gives back
// the pause the menu found: the level and its clock stand until the clip
// ends, whichever opened it.
TEST_F(NPCTest, ContinueInThePauseMenuOverATalkOrAComicKeepsTheLevelPaused)
{
    const std::function<HandleOf<Game::NPCDialogDunmeli>()> openers[] = {
        [&] {
            ClickPreacher();
            StepUntil(40 * kStepsPerSecond, [] { return !Dialogs().empty(); });
            return Dialogs().empty()
                       ? HandleOf<Game::NPCDialogDunmeli>()
                       : HandleOf<Game::NPCDialogDunmeli>(Handle(Dialogs().at(0)->ownIndex));
        },
        [] { return OpenNamed("npc_druid_16_speech_0.anm2"); },
    };
    for (const auto& open : openers) {
        const HandleOf<Game::NPCDialogDunmeli> dialog = open();
        ASSERT_TRUE(dialog);
        Step(10);
        const float clock = Level().elapsed;
        gGame->OnKeyDown(kEscape, 0);
        Game::PauseMenu& menu = *Hud().pauseMenu;
        ASSERT_TRUE(menu.shown);
        Step(kStepsPerSecond);
        ClickCentre(*menu.continueButton);
        ASSERT_FALSE(menu.shown);
        EXPECT_TRUE(Level().paused) << "the talk still holds the level";
        Step(kStepsPerSecond);
        EXPECT_EQ(Level().elapsed, clock);
        EXPECT_TRUE(dialog->shown) << "the clip runs on";
        dialog->OnSkip(Handle());
        Step(5);
        EXPECT_FALSE(Level().paused);
        EXPECT_GT(Level().elapsed, clock);
        StepUntil(kStepsPerSecond, [] { return Dialogs().empty(); });
    }
}

// "next_animation" jumps to the next track on the next update, drawn or not;
// on the last one it hides the dialog in the next frame.
TEST_F(NPCTest, NextOnTheLastTrackHides)
{
    const HandleOf<Game::NPCDialogDunmeli> dialog = OpenNamed("npc_preacher_speech_0.anm2");
    ASSERT_EQ(dialog->comics->root->playTracks.size(), 2u);
    const float second = dialog->comics->root->playTracks[1]->start;
    Step();
    dialog->OnNextAnimation(Handle());
    EXPECT_EQ(dialog->playTrack, 1);
    Step();
    EXPECT_FLOAT_EQ(dialog->time, second + kDt) << "the update jumped to the second track";
    DrawFrame();
    EXPECT_FLOAT_EQ(dialog->time, second + kDt) << "drawing moves nothing";
    EXPECT_TRUE(dialog->shown);
    dialog->OnNextAnimation(Handle());
    EXPECT_EQ(dialog->playTrack, -1);
    EXPECT_EQ(dialog->time, dialog->length);
    Step();
    EXPECT_FALSE(dialog->shown);
    EXPECT_TRUE(dialog->finished);
}

// The words are typed into the panel's bubble; a first draw late in the talk
// finds the clip where the updates left it, so the talk lasts its clip
// whether frames are drawn or not.
TEST_F(NPCTest, ATalksWordsStandInItsBubbleAndItLastsItsClip)
{
    const HandleOf<Game::NPCDialogDunmeli> dialog = OpenNamed("npc_trader9_speech_0.anm2");
    int steps = 3 * kStepsPerSecond;
    Step(steps);
    const float time = dialog->time;
    const platform::PixelImage frame = DrawFrame();
    EXPECT_EQ(dialog->time, time) << "the draw did not restart the clip";
    // The bubble's inside, around the centre of the panel's right half.
    int ink = 0;
    for (int y = 240; y < 362; y += 2) {
        for (int x = 505; x < 685; x += 2) {
            const leveltest::Rgb pixel = leveltest::Pixel(frame, x, y);
            ink += pixel.r + pixel.g + pixel.b < 240 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 150) << "dark letters on the bubble's white";
    for (; dialog->shown && steps < 20 * kStepsPerSecond; ++steps) {
        Step();
    }
    EXPECT_FALSE(dialog->shown);
    EXPECT_NEAR(float(steps) * kDt, dialog->length, kDt);
    EXPECT_EQ(dialog->length, dialog->comics->duration);
}

// The icon's bottom centre sits 2 points right of its anchor: with the touch
// rectangle (-20, -80, 40, 80) and HotSpotX 0.5 that is (x, y - 80) of the
// character's rectangle; without one, the rectangle's top at HotSpotX.
TEST_F(NPCTest, TheQuestIconSitsOnItsAnchor)
{
    Game::ObjectEditor& type = *preacher->typeDescriptor;
    type.TouchX = -20.0f;
    type.TouchY = -80.0f;
    type.TouchWidth = 40.0f;
    type.TouchHeight = 80.0f;
    type.HotSpotX = 0.5f;
    Step();
    const Game::AnimatedInfoIcon& icon = *preacher->questIcon;
    const AnimationSprite& frame = icon.image->sprite->frames.At(0).At(0);
    EXPECT_FLOAT_EQ(icon.x, preacher->x - 0.5f * frame.width - frame.x + 2.0f);
    EXPECT_FLOAT_EQ(icon.y, preacher->y - 80.0f - frame.height - frame.y);
    type.TouchWidth = 0.0f;
    Step();
    EXPECT_FLOAT_EQ(icon.x, preacher->x + preacher->w / 2.0f - 0.5f * frame.width - frame.x + 2.0f);
    EXPECT_FLOAT_EQ(icon.y, preacher->y - frame.height - frame.y);
}

// With no goal before his own the druid casts himself in from the first
// frame and becomes clickable when the cast wraps at full appearance.
TEST_F(NPCTest, DruidOneBecomesClickableWhenHisCastWraps)
{
    const Game::Animation& cast = *druid->castAnimation;
    const float play = static_cast<float>(cast.sprite->FrameCount()) * cast.frameTime;
    EXPECT_EQ(druid->figure, druid->castAnimation);
    EXPECT_GT(druid->appearance, 0.0f);
    const int before = static_cast<int>(play / 0.017f) - 2;
    Step(before);
    EXPECT_FALSE(druid->selectable);
    EXPECT_LT(druid->appearance, 1.0f);
    ASSERT_TRUE(StepUntil(5, [&] { return druid->selectable; }));
    EXPECT_EQ(druid->appearance, 1.0f);
    EXPECT_EQ(druid->figure, druid->standAnimation);
    EXPECT_TRUE(druid->questWanted);
}

// Goal 45 restarts from the houses of the second kind at their top step.
TEST_F(NPCTest, DruidFiveRecountsTheHouseGoal)
{
    SetGoal(Game::Druid5::kHouseGoal, 5);
    const HandleOf<Game::Druid5> talker = New<Game::Druid5>();
    for (int32_t step : {3, 3, 2}) {
        HandleOf<Game::House> house = New<Game::House>(1);
        house->step = step;
        Game::GameScreen::Add(gGame->currentLevel, house);
    }
    HandleOf<Game::House> other = New<Game::House>(0);
    other->step = 3;
    Game::GameScreen::Add(gGame->currentLevel, other);
    Goal(Game::Druid5::kHouseGoal).AddProgress(4, Handle());
    talker->FinishTalk();
    EXPECT_EQ(Goal(Game::Druid5::kHouseGoal).current, 2);
    EXPECT_EQ(Goal(Game::Druid1::kGoal).current, 1);
    EXPECT_FALSE(talker->questWanted);
}

} // namespace
