// The level trace's view of a map object: its init line, the work states of
// a click, the resources paid and the food goal that follows them, the click
// sound, and the object's coming and going (a job and a blocking that end
// with it), as the level player reads them after each step.
#include "../objects/MapObjectLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "hud/LevelCompletedManager.h"
#include "platform/sound/SoundDevice.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/TraceObserver.h"

#include <sstream>

namespace {

using mapobjecttest::Clickable;

const FloatRect kStump{700.0f, 420.0f, 60.0f, 60.0f};
constexpr int kStumpX = 730;
constexpr int kStumpY = 450;

class TraceObserverTest : public mapobjecttest::MapObjectLevel {
protected:
    void SetUp() override
    {
        // Sounds end by the game clock, so a play is listed after its step.
        platform::SetDefaultSoundOutput(platform::SoundOutput::Clock);
        MapObjectLevel::SetUp();
        kind.Name = "Objects\\stump";
    }
    void TearDown() override
    {
        MapObjectLevel::TearDown();
        platform::SetDefaultSoundOutput(platform::SoundOutput::Stream);
    }

    // After a first step, in which the objects take their readiness and the
    // resource goals the stock, the observer names what is there.
    void StartTrace()
    {
        levelplay::Step(false);
        observer.Start(Level());
    }

    // One step as the level player runs it, and the lines it wrote.
    std::string TraceStep()
    {
        levelplay::Step(false);
        time += levelplay::kStepMs;
        std::ostringstream out;
        observer.AfterStep(Level(), time, out);
        return out.str();
    }

    levelplay::TraceObserver observer;
    uint32_t time = 0;
    // A placement for objects that block cells.
    Game::GameObjectEditor placement;
};

TEST_F(TraceObserverTest, AClickShowsTheJobThePaymentAndTheSound)
{
    Game::ObjectInfo row;
    row.FoodCost = 5;
    row.SilverCost = 2;
    SetStock(7, 0, 0, 2);
    AddWorkers(2, 1);
    HandleOf<Clickable> stump = Put<Clickable>(kStump, &row);
    StartTrace();
    std::ostringstream start;
    observer.PrintStart(start);
    EXPECT_NE(start.str().find("0.000 Objects\\stump#0 init blocking=0 interactive=1\n"),
              std::string::npos)
        << start.str();
    EXPECT_NE(start.str().find("0.000 - res 7 0 0 2\n"
                               "0.000 - people 1/2\n"),
              std::string::npos)
        << "after the level's own objects: " << start.str();

    levelplay::PostMove(kStumpX, kStumpY);
    levelplay::PostClick(kStumpX, kStumpY, false);
    EXPECT_EQ(TraceStep(), "0.017 Objects\\stump#0 work queued\n"
                           "0.017 - res 2 0 0 0\n"
                           "0.017 - goal 3 2/20\n"
                           "0.017 - sound waypoint_click\n");
    EXPECT_EQ(TraceStep(), "") << "nothing changed";

    stump->workProgress = 0.5f;
    stump->selectable = false;
    EXPECT_EQ(TraceStep(), "0.051 Objects\\stump#0 work working\n"
                           "0.051 Objects\\stump#0 interactive 0\n");
}

TEST_F(TraceObserverTest, ObjectsComeAndGoUnderNamesThatStay)
{
    HandleOf<Clickable> first = Put<Clickable>(kStump);
    StartTrace();
    ASSERT_EQ(observer.Find("Objects\\stump#0"), first.Get());

    HandleOf<Clickable> second = Put<Clickable>({100.0f, 100.0f, 20.0f, 20.0f});
    Game::GameScreen::Remove(gGame->currentLevel, first);
    EXPECT_EQ(TraceStep(), "0.017 Objects\\stump#1 new\n"
                           "0.017 Objects\\stump#0 gone\n");
    EXPECT_EQ(observer.Find("Objects\\stump#0"), nullptr);
    EXPECT_EQ(observer.Find("Objects\\stump#1"), second.Get());
    EXPECT_TRUE(observer.Knows("Objects\\stump#0")) << "named at the start";
    EXPECT_FALSE(observer.Knows("Objects\\stump#1"));
}

// An object made in the table entry of one that has just gone is another.
TEST_F(TraceObserverTest, AnObjectInTheEntryOfOneThatWentIsNamedAnew)
{
    HandleOf<Clickable> first = Put<Clickable>(kStump);
    const int32_t entry = first.Index();
    StartTrace();

    // Off the level, its links let go and its entry free.
    Game::GameScreen::Remove(gGame->currentLevel, first);
    first->Unlink();
    first.Release();
    ASSERT_EQ(ObjectTable::Instance->entries[entry].block, nullptr);
    ObjectTable::Instance->cursor = entry;
    HandleOf<Clickable> second = Put<Clickable>(kStump);
    ASSERT_EQ(second.Index(), entry);
    EXPECT_EQ(TraceStep(), "0.017 Objects\\stump#1 new\n"
                           "0.017 Objects\\stump#0 gone\n");
    EXPECT_EQ(observer.Find("Objects\\stump#1"), second.Get());
}

// Cleared and taken off the level in one step, as road obstacles are: the
// job's end and the freed cells come before the going.
TEST_F(TraceObserverTest, AnObjectRemovedWhileWorkedOnStopsWorkingAndBlockingFirst)
{
    kind.UsedPoints.Resize(1);
    kind.UsedPoints.At(0).Add({0, 0});
    placement.TypeDescriptor = &kind;
    HandleOf<Clickable> stump = Put<Clickable>(kStump);
    stump->instanceDescriptor = &placement;
    stump->workProgress = 0.5f;
    StartTrace();
    std::ostringstream start;
    observer.PrintStart(start);
    ASSERT_NE(start.str().find("0.000 Objects\\stump#0 init blocking=1 interactive="),
              std::string::npos)
        << start.str();

    Game::GameScreen::Remove(gGame->currentLevel, stump);
    EXPECT_EQ(TraceStep(), "0.017 Objects\\stump#0 work idle\n"
                           "0.017 Objects\\stump#0 blocking 0\n"
                           "0.017 Objects\\stump#0 gone\n");
}

TEST_F(TraceObserverTest, AFailedEndingReadsAsLostNotWon)
{
    StartTrace();
    for (const bool failed : {true, false}) {
        Level().completedManager = New<Game::LevelCompletedManager>(failed);
        Level().completed = true;
        EXPECT_NE(TraceStep().find(failed ? " - level lost\n" : " - level won\n"),
                  std::string::npos);
        EXPECT_EQ(TraceStep().find(" - level"), std::string::npos) << "said once";
        Level().completed = false;
        Level().completedManager = Handle();
        TraceStep();
    }
}

} // namespace
