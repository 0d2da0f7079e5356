// Door levers and doors on level 1's grass, made by the factory from the
// demo kinds, with torches of their groups: the doors open as the pull
// starts and the torches light as it ends, the worker held until a click
// lets him go; a quest lever opening the doors group by group; a release
// that gives back only a point it gave; a close held back while a worker
// beyond would be cut off, putting the fires out once it happens; a broken
// door's three stages and its one comic. Seeded by the fixture.
#include "../obstacles/RoadObstacleLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/Fire.h"
#include "hud/LevelCompletedManager.h"
#include "npcs/Door.h"
#include "npcs/DoorLever.h"
#include "npcs/NPCDialogDunmeli.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace doorlevertest {

// A lever of group 1 with two doors of its group and one of group 2; a
// broken big door (group 3) and its mirrored twin (group 4).
constexpr const char* kDoors =
    R"(<editor name="Objects\door_lever" type="3" x="250" y="520" order="1"/>
       <editor name="Objects\door_0" type="3" x="600" y="520" order="1" range="100"/>
       <editor name="Objects\door_2" type="3" x="700" y="520" order="1" range="120"/>
       <editor name="Objects\door_0" type="3" x="800" y="520" order="2" range="100"/>
       <editor name="Objects\door_1" type="3" x="100" y="300" order="3" range="150" broken="1"/>
       <editor name="Objects\door_1_sw" type="3" x="850" y="250" order="4" range="150" broken="1"/>)";

// A quest lever with doors of groups 5, 2, 7 and one past the groups' limit.
constexpr const char* kQuestDoors =
    R"(<editor name="Objects\quest_door_lever" type="3" x="250" y="520"/>
       <editor name="Objects\door_0" type="3" x="600" y="520" order="5"/>
       <editor name="Objects\door_0" type="3" x="700" y="520" order="2"/>
       <editor name="Objects\door_0" type="3" x="800" y="520" order="7"/>
       <editor name="Objects\door_0" type="3" x="900" y="520" order="9999"/>)";

// A group lever and a quest lever, each opening the door of group 1.
constexpr const char* kTwoLevers =
    R"(<editor name="Objects\door_lever" type="3" x="250" y="520" order="1"/>
       <editor name="Objects\quest_door_lever" type="3" x="150" y="520"/>
       <editor name="Objects\door_0" type="3" x="600" y="520" order="1" range="100"/>
       <editor name="Objects\door_0" type="3" x="700" y="520" order="2" range="100"/>)";

class DoorLeverLevel : public obstacletest::RoadObstacleLevel {
protected:
    void SetUpWith(const char* objects)
    {
        RoadObstacleLevel::SetUpWith(objects);
        // Grass everywhere: only the doors close ways.
        for (NavCell& cell : Map().pathMap->cells) {
            cell.value = 1;
        }
        Map().Refresh(true, false);
        SetGoal(Game::DoorLever::kUseLeverGoal, 3);
        SetGoal(Game::Door::kBrokenDoorGoal, 3);
        Step();
    }
    static Game::Door& DoorAt(int32_t x)
    {
        for (Game::Door* door : ObjectsOf<Game::Door>()) {
            if (door->instanceDescriptor->X == x) {
                return *door;
            }
        }
        throw std::runtime_error("no door placed there");
    }
    static Game::DoorLever& Lever() { return *ObjectsOf<Game::DoorLever>().at(0); }
    // A torch of the group at the point, on the level.
    static Game::Fire& AddTorch(int32_t group, int32_t x)
    {
        Game::GameObjectEditor* placed = Game::GameObjectEditor::GetOrCreate(
            String(("Tests\\torch_" + std::to_string(x)).c_str()));
        placed->Order = group;
        placed->X = x;
        placed->Y = 500;
        HandleOf<Game::Fire> torch = New<Game::Fire>(
            Game::FireEditor::GetOrCreate(String("Objects\\Decorations\\fire_off")), placed);
        Level().AddObject(torch);
        return *torch;
    }
    static int32_t UseLeverGoal() { return Goal(Game::DoorLever::kUseLeverGoal).current; }
    static bool OpenArea(const Game::Door& door)
    {
        return door.outlineIndex == Game::Door::kOpenArea;
    }
};

class DoorLeverTest : public DoorLeverLevel {
protected:
    void SetUp() override { SetUpWith(kDoors); }
};

TEST_F(DoorLeverTest, TheFactoryMakesTheLeversAndTheDoorsShutAndBlocking)
{
    ASSERT_EQ(ObjectsOf<Game::DoorLever>().size(), 1u);
    ASSERT_EQ(ObjectsOf<Game::Door>().size(), 5u);
    EXPECT_FALSE(Lever().questLever);
    EXPECT_FALSE(Lever().idleImage->mirrorX);
    EXPECT_TRUE(Lever().selectable) << "clickable at all times";
    EXPECT_EQ(Lever().textKey, String("door lever info"));
    HandleOf<Game::DoorLever> big =
        New<Game::DoorLever>(Game::DoorLeverEditor::GetOrCreate(String("Objects\\big_door_lever")));
    EXPECT_TRUE(big->idleImage->mirrorX) << "variant 1";
    EXPECT_FALSE(big->questLever);
    HandleOf<Game::DoorLever> quest = New<Game::DoorLever>(
        Game::DoorLeverEditor::GetOrCreate(String("Objects\\quest_big_door_lever")));
    EXPECT_TRUE(quest->questLever);
    EXPECT_FALSE(quest->idleImage->mirrorX);

    const Game::Door& door = DoorAt(600);
    EXPECT_FALSE(door.open);
    EXPECT_EQ(door.maxOpening, 1.0f);
    EXPECT_EQ(door.outlineIndex, Game::Door::kClosedArea);
    EXPECT_TRUE(door.roadObstacle);
    EXPECT_FALSE(door.selectable);
    EXPECT_EQ(door.layer, -2);
    EXPECT_EQ(door.actionInfo, &gGame->objectsInfo.BrokenDoor0);
    const auto& foot = door.typeDescriptor->UsedPoints.At(0).At(1);
    EXPECT_TRUE(Blocked(door.x + static_cast<float>(foot.x), door.y + static_cast<float>(foot.y)));
    EXPECT_EQ(DoorAt(100).maxOpening, 0.5f) << "broken";
    EXPECT_FALSE(DoorAt(100).comicsDone) << "the big door tells";
    EXPECT_TRUE(DoorAt(850).comicsDone) << "its mirrored twin does not";
}

// The real job: the worker walks up; as his roll starts the group's doors
// sink, as it ends he holds the lever, the goal counts and the torches light.
TEST_F(DoorLeverTest, APullOpensTheGroupAtItsStartAndLightsTheTorchesAtItsEnd)
{
    Game::Fire& torch = AddTorch(1, 300);
    Game::Fire& lastTorch = AddTorch(1, 320);
    Game::Fire& otherTorch = AddTorch(2, 340);
    const int downs = Played("gate_vertical_down");
    ClickCentre(Lever());
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [] { return bool(Lever().holder); }));
    Game::Worker& worker = *Lever().holder;
    EXPECT_TRUE(worker.atLever);
    EXPECT_EQ(Lever().workProgress, Game::DoorLever::kHeldTimer);
    EXPECT_EQ(Lever().currentImage.Get(), Lever().openingImage.Get());
    EXPECT_TRUE(DoorAt(600).open);
    EXPECT_TRUE(DoorAt(700).open);
    EXPECT_FALSE(DoorAt(800).open) << "another group";
    EXPECT_EQ(Played("gate_vertical_down") - downs, 2);
    EXPECT_EQ(Played("lever_mechanism_on"), 1);
    EXPECT_FALSE(torch.lit) << "not before the roll ends";

    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return worker.held; }));
    EXPECT_TRUE(worker.busy);
    EXPECT_TRUE(worker.atLever);
    EXPECT_EQ(UseLeverGoal(), 1);
    EXPECT_TRUE(torch.lit);
    EXPECT_TRUE(lastTorch.lit);
    EXPECT_FALSE(otherTorch.lit);
    EXPECT_EQ(Played("torches_fire"), 1);
    EXPECT_TRUE(OpenArea(DoorAt(600)));
    EXPECT_TRUE(OpenArea(DoorAt(700)));
    EXPECT_FALSE(DoorAt(600).roadObstacle);
    Step(2 * kStepsPerSecond);
    EXPECT_TRUE(worker.held) << "he stays";
    const Game::Animation& pulled = *Lever().currentImage;
    EXPECT_EQ(pulled.frame, pulled.sprite->FrameCount() - 1) << "it stops on its last frame";
}

// The click lets the worker go and springs the lever back; the doors close
// 3 s later with nobody cut off, putting the group's torches out.
TEST_F(DoorLeverTest, AClickReleasesTheWorkerAndTheDoorsCloseOnceAsked)
{
    Game::Fire& torch = AddTorch(1, 300);
    ClickCentre(Lever());
    ASSERT_TRUE(
        StepUntil(40 * kStepsPerSecond, [] { return Lever().holder && Lever().holder->held; }));
    Game::Worker& worker = *Lever().holder;
    ClickCentre(Lever());
    EXPECT_FALSE(Lever().holder);
    EXPECT_FALSE(worker.held || worker.busy || worker.atLever);
    EXPECT_EQ(Lever().workProgress, -1.0f);
    EXPECT_EQ(Lever().currentImage->playMode, Game::Animation::Reverse);
    EXPECT_EQ(UseLeverGoal(), 0);
    EXPECT_EQ(Played("lever_mechanism_off"), 1);
    EXPECT_TRUE(DoorAt(600).closeRequested);
    EXPECT_TRUE(DoorAt(700).closeRequested);
    EXPECT_FALSE(DoorAt(800).closeRequested);

    Step(2 * kStepsPerSecond);
    EXPECT_TRUE(DoorAt(600).open) << "the first attempt comes after 3 s";
    EXPECT_TRUE(torch.lit);
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [] { return !DoorAt(600).open; }));
    EXPECT_FALSE(DoorAt(600).closeRequested);
    EXPECT_EQ(DoorAt(600).outlineIndex, Game::Door::kClosedArea);
    EXPECT_FALSE(torch.lit);
    EXPECT_GE(Played("gate_vertical_up"), 1);
    Step(kStepsPerSecond);
    EXPECT_EQ(DoorAt(600).opening, 0.0f);
    EXPECT_EQ(Lever().currentImage->frame, 0) << "back at rest";
}

// Let go during the roll: no point was given, none is taken, not even one
// another lever gave; the roll's end then no longer holds the worker.
TEST_F(DoorLeverTest, AReleaseDuringTheRollTakesBackNoPointItDidNotGive)
{
    Goal(Game::DoorLever::kUseLeverGoal).AddProgress(1, Handle());
    const HandleOf<Game::Task> roll = WorkedStep(0.0f, 1.0f);
    Lever().OnRollStarted(roll);
    Lever().Release();
    EXPECT_EQ(UseLeverGoal(), 1) << "another lever's point stays";
    Lever().OnRollFinished(roll);
    EXPECT_EQ(UseLeverGoal(), 1);
    EXPECT_FALSE(Game::ObjectAs<Game::Worker>(roll->unit)->held);

    Lever().OnRollStarted(roll);
    Lever().OnRollFinished(roll);
    EXPECT_EQ(UseLeverGoal(), 2);
    Lever().Release();
    EXPECT_EQ(UseLeverGoal(), 1) << "its own point back";
    Lever().Release();
    EXPECT_EQ(UseLeverGoal(), 1) << "no holder: nothing";
}

// The settlers going away at the level's end: the lever is drawn at rest.
TEST_F(DoorLeverTest, GoingAwayAtTheEndShowsTheLeverAtRest)
{
    Lever().OnRollStarted(WorkedStep(0.0f, 1.0f));
    ASSERT_NE(Lever().currentImage.Get(), Lever().idleImage.Get());
    HandleOf<Game::LevelCompletedManager> end = New<Game::LevelCompletedManager>(false);
    Level().completedManager = end;
    Game::GameScreen::Add(gGame->currentScreen, end);
    end->Start();
    StepUntil(10 * kStepsPerSecond,
              [] { return Lever().currentImage.Get() == Lever().idleImage.Get(); });
    EXPECT_EQ(Lever().currentImage.Get(), Lever().idleImage.Get());
}

// A worker beyond the door: each attempt finds him cut off and leaves the
// door open; back on the near side, the next attempt closes it.
TEST_F(DoorLeverTest, AWorkerBeyondKeepsTheDoorOpenUntilHeIsBack)
{
    Game::Door& door = DoorAt(600);
    Game::Fire& torch = AddTorch(1, 300);
    torch.lit = true;
    door.Open(0.0f);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return OpenArea(door); }));
    HandleOf<Game::Worker> beyond = WallWithAGapUnder(door);
    door.closeRequested = true;
    Step(6 * kStepsPerSecond);
    EXPECT_TRUE(door.open);
    EXPECT_TRUE(door.closeRequested) << "tried again and again";
    EXPECT_TRUE(OpenArea(door));
    EXPECT_TRUE(torch.lit);
    beyond->x -= 6.0f * Map().pathMap->cellWidth;
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return !door.open; }));
    EXPECT_EQ(door.outlineIndex, Game::Door::kClosedArea);
    EXPECT_FALSE(torch.lit);
}

// Half open and stuck: the big door shows its comic once, its mirrored twin
// none; three picks (the first by a worker called out) break it away, each
// counting, and free the path.
TEST_F(DoorLeverTest, ABrokenDoorShowsItsComicOnceAndBreaksAwayInThreeStages)
{
    Game::Door& door = DoorAt(100);
    door.Open(0.0f);
    DoorAt(850).Open(0.0f);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return door.selectable; }));
    Step();
    EXPECT_EQ(door.opening, 0.5f);
    EXPECT_EQ(door.outlineIndex, Game::Door::kClosedArea) << "still in the way";
    EXPECT_TRUE(door.roadObstacle);
    ASSERT_EQ(ObjectsOf<Game::NPCDialogDunmeli>().size(), 1u);
    EXPECT_EQ(ObjectsOf<Game::NPCDialogDunmeli>().at(0)->comicsName,
              String("broken_door_dialog.anm2"));
    door.OnFullyOpened();
    EXPECT_EQ(ObjectsOf<Game::NPCDialogDunmeli>().size(), 1u) << "once";
    ObjectsOf<Game::NPCDialogDunmeli>().at(0)->Hide();
    Step(kStepsPerSecond);
    EXPECT_FALSE(Level().paused) << "the comic is over";
    door.Close();
    EXPECT_TRUE(door.open) << "a broken door never closes";

    EXPECT_EQ(door.textKey, String("broken door 0 info"));
    ClickCentre(door);
    EXPECT_EQ(door.workProgress, 0.0f) << "queued";
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return door.stage == 1; }))
        << "a worker picks the first stage away";
    EXPECT_EQ(Goal(Game::Door::kBrokenDoorGoal).current, 1);
    Step();
    for (int32_t stage = 1; stage < Game::Door::kStages; ++stage) {
        EXPECT_EQ(door.textKey, String(("broken door " + std::to_string(stage) + " info").c_str()));
        door.OnPickProgress(WorkedStep(0.25f, 1.0f));
        EXPECT_EQ(door.crossfade, 0.25f);
        door.OnPickFinished(WorkedStep(1.0f, 1.0f));
        EXPECT_EQ(door.stage, stage + 1);
        EXPECT_EQ(door.crossfade, 0.0f);
        EXPECT_EQ(Goal(Game::Door::kBrokenDoorGoal).current, stage + 1);
        Step();
    }
    EXPECT_TRUE(OpenArea(door));
    EXPECT_FALSE(door.selectable);
    EXPECT_FALSE(door.goalLink);
    EXPECT_FALSE(door.roadObstacle);
    EXPECT_EQ(door.actionInfo, &gGame->objectsInfo.SimpleNpc);
    EXPECT_EQ(door.textKey, String(""));

    // A release asks even a broken door to close, and the next pull opens it
    // anew: broken away, it has nothing left to work.
    door.closeRequested = true;
    door.Open(0.0f);
    Step(kStepsPerSecond);
    EXPECT_TRUE(door.fullyOpenedGiven);
    EXPECT_FALSE(door.selectable);
    EXPECT_FALSE(door.goalLink);
}

// Open, a door has sunk by its range and the ground and wall before it hide
// what went below its foot: only its top shows, just above the foot.
TEST_F(DoorLeverTest, AnOpenDoorSinksOutOfSightBelowItsFoot)
{
    Game::Door& door = DoorAt(700);
    door.Open(0.0f);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return door.opening == door.maxOpening; }));
    const platform::PixelImage drawn = DrawnAlone([&](Renderer* renderer) { door.Draw(renderer); });
    int top = -1;
    int bottom = -1;
    for (uint32_t row = 0; row < drawn.height; ++row) {
        for (uint32_t column = 0; column < drawn.width; ++column) {
            const uint8_t* p = drawn.At(column, row);
            if (std::max({p[0], p[1], p[2]}) > 40) {
                top = top < 0 ? static_cast<int>(row) : top;
                bottom = static_cast<int>(row);
            }
        }
    }
    const float foot = door.y + door.h;
    EXPECT_GE(static_cast<float>(top), door.y + 120.0f - 1.0f) << "sunk by its range";
    EXPECT_LE(static_cast<float>(bottom), foot) << "hidden below its foot";
    EXPECT_GE(static_cast<float>(bottom), foot - 4.0f);
}

class QuestLeverTest : public DoorLeverLevel {
protected:
    void SetUp() override { SetUpWith(kQuestDoors); }
};

// Groups in ascending order 1.0 s apart and 1.5 s on; each door's open area
// 0.5 s after its delay; the door past the limit stays shut, and the fires
// of group 10 light as the pull starts.
TEST_F(QuestLeverTest, TheDoorsOpenGroupByGroupAndTheFiresOfGroupTenLightAtOnce)
{
    Game::Fire& fire = AddTorch(10, 300);
    Lever().OnRollStarted(WorkedStep(0.0f, 1.0f));
    EXPECT_TRUE(fire.lit);
    EXPECT_EQ(DoorAt(700).openDelay, 1.0f) << "group 2";
    EXPECT_EQ(DoorAt(600).openDelay, 2.5f) << "group 5";
    EXPECT_EQ(DoorAt(800).openDelay, 4.0f) << "group 7";
    EXPECT_FALSE(DoorAt(900).open) << "beyond the groups";

    const auto after = [&](float seconds) { Step(static_cast<int>(seconds / 0.017f) + 3); };
    after(1.5f);
    EXPECT_TRUE(OpenArea(DoorAt(700)));
    EXPECT_FALSE(OpenArea(DoorAt(600)));
    after(1.5f);
    EXPECT_TRUE(OpenArea(DoorAt(600)));
    EXPECT_FALSE(OpenArea(DoorAt(800)));
    after(1.5f);
    EXPECT_TRUE(OpenArea(DoorAt(800)));
    EXPECT_FALSE(DoorAt(900).open);

    Lever().Release();
    for (const Game::Door* door : ObjectsOf<Game::Door>()) {
        EXPECT_TRUE(door->closeRequested) << "every door is asked";
    }
}

class TwoLeversTest : public DoorLeverLevel {
protected:
    void SetUp() override { SetUpWith(kTwoLevers); }
    static Game::DoorLever& LeverOf(bool quest)
    {
        for (Game::DoorLever* lever : ObjectsOf<Game::DoorLever>()) {
            if (lever->questLever == quest) {
                return *lever;
            }
        }
        throw std::runtime_error("no such lever");
    }
    // Each lever pulled by a worker of its own.
    static void Pull(Game::DoorLever& lever)
    {
        lever.OnRollStarted(
            New<Game::Task>(Handle(New<Game::Worker>()), String("roll"), true, 1.0f));
    }
};

// A door stays open while another lever that opens it is held, whichever
// lever is let go first.
TEST_F(TwoLeversTest, LettingGoOfOneLeverLeavesOpenWhatTheOtherHolds)
{
    Game::DoorLever& group = LeverOf(false);
    Game::DoorLever& quest = LeverOf(true);
    Pull(group);
    Pull(quest);
    quest.Release();
    EXPECT_FALSE(DoorAt(600).closeRequested) << "its own lever is held";
    EXPECT_TRUE(DoorAt(700).closeRequested) << "only the quest lever opened it";

    Pull(quest);
    group.Release();
    EXPECT_FALSE(DoorAt(600).closeRequested) << "the quest lever holds every door";
    quest.Release();
    EXPECT_TRUE(DoorAt(600).closeRequested);
    EXPECT_TRUE(DoorAt(700).closeRequested);
}

} // namespace doorlevertest
