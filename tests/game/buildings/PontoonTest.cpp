// The pontoon across the river west of the middle land: built cell by cell
// by the level's worker, who then walks over it; its kinds and footprints
// per stage, its variants and their refusal, its seeded bobbing, the busy
// effect channel, and its draws read back from the frame.
#include "CrossingLevel.h"

#include "buildings/Pontoon.h"
#include "buildings/RopeBridge.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "framework/core/ObjectTable.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "metadata/Metadata.h"
#include "units/marks/Waymark.h"

#include <gtest/gtest.h>

namespace buildingtest {
namespace {

using PontoonRecord = MetadataNative::PontoonSettings;
using PontoonRecords = MetadataNative::OtherSettingsFields;

// The three cells' rectangles on the level, west to east.
const std::vector<FloatRect> kPontoonCells = {
    {290.0f, 60.0f, 48.0f, 40.0f}, {326.0f, 80.0f, 48.0f, 40.0f}, {362.0f, 100.0f, 48.0f, 40.0f}};
// A waymark on the middle land, whose reader stands at (472, 174).
constexpr const char* kEastSign = R"(<editor name="Objects\waymark_0" type="3" x="440" y="40"/>)";

// The tests start from one unbuilt pontoon of three cells on the level and a waymark beyond the
// river. The first drives that pontoon as a player would, by clicks and game steps, while the
// tests of variants, refusals and bobbing make their own objects from kinds or variant numbers and
// read the fields back. The two drawing tests put a pontoon on the screen through Standalone, swap
// its cell picture and count changed pixels with Differing. Standalone pontoons share the
// fixture's one placement record, so each is removed from the screen before the next is made.
class PontoonTest : public CrossingLevel {
protected:
    void SetUp() override
    {
        // The cell rectangles must move with the pontoon: its corner at (290, 60) plus the third
        // offset (72, 40) gives the third rectangle's corner, (362, 100).
        SetUpCrossings(
            std::string(R"(<editor name="Objects\Pontoon_30" type="3" x="290" y="60"/>)") +
                kEastSign,
            kPontoonCells);
    }

    static Game::ObjectEditor* Kind(const char* name)
    {
        // The name must belong to an object kind, stage suffix included: the cast gives null for
        // an entry of another type, and the callers pass the result straight on.
        return dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(name)));
    }
    static FloatPoint Centre(const FloatRect& cell)
    {
        // The first cell, 48 by 40 at (290, 60), gives (314, 80), the point clicked once the
        // pontoon is complete.
        return {cell.x + cell.width / 2.0f, cell.y + cell.height / 2.0f};
    }
    static int Wood() { return Level().ResourceAmounts()[1]; }
    static Game::Worker& TheWorker()
    {
        auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
        return *Game::ObjectAs<Game::Worker>(home.workers.At(0));
    }

    // A pontoon of the kind of its own on the current level's screen, placed
    // at the point, without bobbing, drawn from the next frame on.
    HandleOf<Game::Pontoon> Standalone(const char* kind, int32_t x, int32_t y)
    {
        // The pontoon keeps a pointer to this record, not a position of its own, so a second call
        // rewrites the record that an earlier pontoon still points to.
        placement.X = x;
        placement.Y = y;
        HandleOf<Game::Pontoon> pontoon = New<Game::Pontoon>(Kind(kind));
        pontoon->instanceDescriptor = &placement;
        // The bounds follow from the placement, so this has to come after the descriptor is
        // attached.
        pontoon->UpdateBounds();
        // The phases and the clock are random, so with any amplitude left two frames of equal
        // pontoons could differ by the bobbing alone.
        for (Game::Pontoon::Bob& bob : pontoon->bobs) {
            bob.amplitude = 0.0f;
        }
        Game::GameScreen::Add(gGame->currentLevel, pontoon);
        pontoon->readyToDraw = true;
        return pontoon;
    }

    // Pixels of the 60 point square at (left, top) where the frames differ.
    static int Differing(const platform::PixelImage& a, const platform::PixelImage& b, int left,
                         int top)
    {
        // The result runs from 0 to 3600, and the whole square must lie inside both images.
        // Colours within 12 of each other count as equal, so slight rendering differences do not
        // add up.
        int count = 0;
        for (int y = top; y < top + 60; ++y) {
            for (int x = left; x < left + 60; ++x) {
                count += leveltest::Near(leveltest::Pixel(a, x, y), leveltest::Pixel(b, x, y), 12)
                             ? 0
                             : 1;
            }
        }
        return count;
    }

    // Outlives the standalone pontoons.
    Game::GameObjectEditor placement;
};

TEST_F(PontoonTest, WorkersBuildItCellByCellAndAWorkerThenWalksAcross)
{
    // Each round of the loop takes one cell through click, payment, first progress and finished
    // stage; only then does the test look at the complete crossing and send a reader over it.
    Game::Pontoon& pontoon = Only<Game::Pontoon>();
    Game::Waymark& sign = Only<Game::Waymark>();
    Game::GoalItem& goal = Goal(63, 5);
    // Three cells at 10 wood each take 30 of the 100, so no click can fail for want of wood.
    SetStock(100, 100, 100, 100);
    EXPECT_FALSE(sign.reachable) << "the unbuilt pontoon closes the river";
    EXPECT_TRUE(pontoon.roadObstacle);
    // The kind changes after the first and second cell but not after the third, so it cannot tell
    // two cells from three; the stage and the outline index can.
    const char* const kinds[] = {"Objects\\Pontoon_30_b", "Objects\\Pontoon_30_c",
                                 "Objects\\Pontoon_30_c"};
    for (int cell = 1; cell <= 3; ++cell) {
        // Cells are counted from 1 like the stages, the rectangles from 0.
        const FloatPoint at = Centre(kPontoonCells[size_t(cell - 1)]);
        const int wood = Wood();
        ClickAt(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_EQ(Wood(), wood - 10) << "cell " << cell;
        ASSERT_EQ(WorkerJobs().queue.Count(), 1);
        EXPECT_EQ(Game::VoiceLineOf(*Game::ObjectAs<Game::GlobalTask>(WorkerJobs().queue.At(0))),
                  String("worker_onmyway"))
            << "a cell under way is built, not mended";
        // Progress above zero means the worker has arrived and begun. The second click has to fall
        // in this span, when the cell is paid for but not finished.
        ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return pontoon.stageProgress > 0.0f; }))
            << cell;
        EXPECT_FALSE(pontoon.selectable) << "not clickable while built";
        ClickAt(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_EQ(Wood(), wood - 10) << "one payment a cell";
        ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return pontoon.stage == cell; })) << cell;

        EXPECT_EQ(pontoon.typeDescriptor->Name, String(kinds[cell - 1]));
        // The placement record has to follow the object to its new kind, or the two would disagree
        // about the stage.
        EXPECT_EQ(pontoon.instanceDescriptor->TypeDescriptor, pontoon.typeDescriptor);
        EXPECT_EQ(pontoon.outlineIndex, cell);
        // The way opens from the west one cell at a time: after cell 2 the middles of cells 1 and
        // 2 are free and only cell 3 still blocks.
        for (int k = 1; k <= 3; ++k) {
            const FloatPoint middle = Centre(kPontoonCells[size_t(k - 1)]);
            EXPECT_EQ(Blocked(middle.x, middle.y), k > cell) << "cell " << k << " after " << cell;
        }
        EXPECT_EQ(goal.current, cell == 3 ? 1 : 0) << cell;
    }
    // The link is dropped once the goal has counted, and the goal must still stand at 1 after the
    // extra click below.
    EXPECT_FALSE(pontoon.goalLink);
    EXPECT_FALSE(pontoon.roadObstacle);
    EXPECT_EQ(Played("work_finish"), 1);
    // A job made by hand with nothing but its target is enough here, as the line now depends on
    // the pontoon being complete.
    Game::GlobalTask done;
    done.target = Handle(pontoon.ownIndex);
    EXPECT_EQ(Game::VoiceLineOf(done), String("worker_will_fix")) << "from the third cell on";
    const int wood = Wood();
    ClickAt(314, 80);
    EXPECT_EQ(Wood(), wood) << "a complete pontoon takes no click";
    EXPECT_EQ(WorkerJobCount(), 0);
    EXPECT_EQ(goal.current, 1);

    // The waymark does not become reachable in the same step as the last cell, so the test polls
    // for up to two seconds before clicking it.
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return sign.reachable; }));
    ClickAt(470, 120);
    bool onPontoon = false;
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] {
        const Game::Worker& worker = TheWorker();
        // The range lies well inside the pontoon, which spans 290 to 410. The flag has to stay set
        // once raised, because the worker has left the pontoon by the time he reads the sign.
        onPontoon = onPontoon || (worker.x > 320.0f && worker.x < 380.0f);
        return sign.readProgress > 0.0f;
    }));
    EXPECT_TRUE(onPontoon) << "the reader crossed the river on the pontoon";
}

TEST_F(PontoonTest, TheVariantPicksPicturesSettingsAndForm)
{
    struct Case {
        const char* kind;
        const char* angleName;
        const char* folder;
        bool reversed;
        bool mirrored;
        const char* placeholder;
        // A pointer to member names the expected record, and the check compares addresses, so two
        // records with equal values are still told apart.
        PontoonRecord PontoonRecords::*settings;
        Game::IntPoint third;
    };
    auto& records = MetadataNative::Metadata::Instance()->Objects.OtherSettings;
    // Stage suffixes must not reach the angle name: Pontoon_30_r_c gives 30_r. The mirrored kinds
    // borrow another angle's folder, 120 that of 30 and 150 that of 60, and their third cell lies
    // at x offset 0, the left edge, instead of 72 or 60.
    for (const Case& c : {Case{"Objects\\Pontoon_30",
                               "30",
                               "pontoon_30",
                               false,
                               false,
                               "cell_broken",
                               &PontoonRecords::PontoonSettings_30,
                               {72, 40}},
                          Case{"Objects\\Pontoon_30_r_c",
                               "30_r",
                               "pontoon_30",
                               true,
                               false,
                               "cell_reversed",
                               &PontoonRecords::PontoonSettings_30_r,
                               {72, 40}},
                          Case{"Objects\\Pontoon_45",
                               "45",
                               "pontoon_45",
                               false,
                               false,
                               "cell_broken",
                               &PontoonRecords::PontoonSettings_45,
                               {60, 60}},
                          Case{"Objects\\Pontoon_120_b",
                               "120",
                               "pontoon_30",
                               false,
                               true,
                               "cell_broken",
                               &PontoonRecords::PontoonSettings_120,
                               {0, 40}},
                          Case{"Objects\\Pontoon_120_r",
                               "120_r",
                               "pontoon_30",
                               true,
                               true,
                               "cell_reversed",
                               &PontoonRecords::PontoonSettings_120_r,
                               {0, 40}},
                          Case{"Objects\\Pontoon_150_r",
                               "150_r",
                               "pontoon_60",
                               true,
                               true,
                               "cell_reversed",
                               &PontoonRecords::PontoonSettings_150_r,
                               {0, 72}}}) {
        const String folder =
            String("data\\images\\objects\\bridges\\pontoon\\") + String(c.folder) + String("\\");
        HandleOf<Game::Pontoon> pontoon = New<Game::Pontoon>(Kind(c.kind));
        EXPECT_EQ(pontoon->angleName, String(c.angleName)) << c.kind;
        EXPECT_EQ(pontoon->reversed, c.reversed) << c.kind;
        // Comparing sprite pointers works because asking for the same path again gives the same
        // loaded sprite.
        EXPECT_EQ(pontoon->cellImage->sprite.Get(),
                  Resources::GetSpriteAnimation(folder + String("cell")).Get())
            << c.kind;
        EXPECT_EQ(pontoon->placeholderImage->sprite.Get(),
                  Resources::GetSpriteAnimation(folder + String(c.placeholder)).Get())
            << c.kind;
        EXPECT_EQ(pontoon->cellImage->mirrorX, c.mirrored) << c.kind;
        EXPECT_EQ(pontoon->placeholderImage->mirrorX, c.mirrored) << c.kind;
        EXPECT_EQ(pontoon->settings->record, &(records.*c.settings)) << c.kind;
        EXPECT_EQ(pontoon->settings->record->ThirdOffset.x, c.third.x) << c.kind;
        EXPECT_EQ(pontoon->settings->record->ThirdOffset.y, c.third.y) << c.kind;
        // The dust effect is found by the angle name without the stage suffix, so the stages of a
        // variant share one effect.
        EXPECT_EQ(pontoon->buildDust->sourceDescriptor,
                  Game::GameObjectEditor::GetOrCreate(String("Objects\\Pontoon_") +
                                                      String(c.angleName) +
                                                      String("\\BuildDustSmall")));
    }

    Game::Pontoon& placed = Only<Game::Pontoon>();
    EXPECT_EQ(placed.x, 290.0f);
    EXPECT_EQ(placed.y, 60.0f);
    EXPECT_EQ(placed.w, 120.0f) << "three cells from (0, 0) to (72, 40), 48 by 40 each";
    EXPECT_EQ(placed.h, 80.0f);
    EXPECT_EQ(placed.textKey, String("pontoon info"));
    EXPECT_EQ(placed.actionInfo, &gGame->objectsInfo.Pontoon);
    EXPECT_EQ(placed.goalLink, Handle(Goal(63).ownIndex));
    EXPECT_TRUE(placed.goalBound);
}

TEST_F(PontoonTest, CrossingsOfVariantsWithoutPicturesAreNotMade)
{
    struct Case {
        int32_t type;
        int32_t variant;
        bool made;
    };
    Game::PontoonEditor pontoonKind;
    Game::RopeBridgeEditor bridgeKind;
    // Type 88 stands for the pontoon and 91 for the rope bridge, as the cast below picks them. The
    // sign matters only for the pontoon: -1 is made there but refused for the bridge, whose upper
    // edge lies between 4 and 5.
    for (const Case& c :
         {Case{88, 0, false}, Case{88, 7, false}, Case{88, -7, false}, Case{88, -1, true},
          Case{91, -1, false}, Case{91, 5, false}, Case{91, 4, true}}) {
        Game::ObjectEditor& kind = c.type == 88 ? static_cast<Game::ObjectEditor&>(pontoonKind)
                                                : static_cast<Game::ObjectEditor&>(bridgeKind);
        kind.Variant = c.variant;
        // A fresh record for each case, since the check below reads whether creation filled in its
        // type: a refusal has to leave it null.
        Game::GameObjectEditor refused;
        EXPECT_EQ(Level().CreateObject(&kind, &refused).IsNull(), !c.made)
            << c.type << " variant " << c.variant;
        EXPECT_EQ(refused.TypeDescriptor != nullptr, c.made);
    }
    const std::string log = Log();
    EXPECT_NE(log.find("Game::Pontoon of variant 0"), std::string::npos) << log;
    EXPECT_NE(log.find("Game::Pontoon of variant -7"), std::string::npos);
    EXPECT_NE(log.find("Game::RopeBridge of variant 5"), std::string::npos);
}

TEST_F(PontoonTest, TheBobbingIsDrawnFromTheSharedGeneratorInOrder)
{
    ObjectTable::Instance->randomState = 1234;
    HandleOf<Game::Pontoon> pontoon = New<Game::Pontoon>(Kind("Objects\\Pontoon_30"));
    // Setting the same seed again rewinds the generator, so the draws below replay those of the
    // constructor. They must keep its order exactly; one more or one fewer draw shifts every later
    // value.
    ObjectTable::Instance->randomState = 1234;
    Random::Step(); // the map object's fire flicker comes first
    EXPECT_EQ(pontoon->bobClock, Random::Float(0.0f, Math::Pi));
    float phase = 0.0f;
    for (const Game::Pontoon::Bob& bob : pontoon->bobs) {
        // Phases add up from bob to bob: each lies within a third of pi of the one before, so the
        // second can be up to two thirds of pi from zero. The phase is drawn before the amplitude.
        phase += Random::Float(-Math::Pi / 3.0f, Math::Pi / 3.0f);
        EXPECT_EQ(bob.phase, phase);
        EXPECT_EQ(bob.amplitude, Random::Float(1.0f, 1.5f));
    }
    const float clock = pontoon->bobClock;
    pontoon->Update(0.5f);
    // The clock starts at pi at most and is expected to run on past it without wrapping, up to
    // about 4.14 here.
    EXPECT_FLOAT_EQ(pontoon->bobClock, clock + 1.0f) << "two radians a second";
}

TEST_F(PontoonTest, ABusyEffectChannelSilencesTheLastCellButNotItsCompletion)
{
    // The check is shared with the rope bridge; only the goal kind, 63, and the sound differ.
    ExpectSilentCompletion(Only<Game::Pontoon>(), 63, "work_finish");
}

// The level's ground as the cell picture: each cell drawn is the ground
// moved by its offset, so the frame shows which cell came last. A normal
// pontoon at (0, 0) ends on cell 1 and leaves the ground as it was; a
// reversed one ends on cell 3, at (72, 40), like a normal one placed there.
TEST_F(PontoonTest, ANormalPontoonEndsOnCellOneAReversedOneOnCellThree)
{
    // Taken before any standalone pontoon is on the screen, as the picture the others are measured
    // against.
    const platform::PixelImage ground = DrawFrame();
    const auto completeFrame = [this](const char* kind, int32_t x, int32_t y) {
        HandleOf<Game::Pontoon> pontoon = Standalone(kind, x, y);
        pontoon->cellImage = Game::NewAnimation("data\\images\\levels\\level_01\\ground");
        pontoon->stage = 3;
        const platform::PixelImage frame = DrawFrame();
        // Removed before the next call, so that each frame shows one standalone pontoon and the
        // shared placement can be rewritten.
        Game::GameScreen::Remove(gGame->currentLevel, pontoon);
        return frame;
    };
    EXPECT_EQ(Differing(completeFrame("Objects\\Pontoon_30", 0, 0), ground, 600, 500), 0);
    // With cell 3 on top the ground is shifted by (72, 40), so the square at (600, 500) shows what
    // belongs at (528, 460). A normal pontoon placed at (72, 40) ends on cell 1 with the same
    // shift, hence the equal frames.
    const platform::PixelImage reversed = completeFrame("Objects\\Pontoon_30_r", 0, 0);
    EXPECT_GT(Differing(reversed, ground, 600, 500), 100);
    EXPECT_EQ(Differing(reversed, completeFrame("Objects\\Pontoon_30", 72, 40), 600, 500), 0);
}

// Before the first cell only the faded cell draws the cell picture: another
// picture there changes nothing until the cell is under way.
TEST_F(PontoonTest, WhileNobodyBuildsTheCellUnderWayLeavesNoTrace)
{
    for (const char* kind : {"Objects\\Pontoon_30", "Objects\\Pontoon_30_r"}) {
        HandleOf<Game::Pontoon> pontoon = Standalone(kind, 40, 30);
        // The pontoon covers about (40, 30) to (160, 110), far from the square at (600, 500). Only
        // the swapped picture, large as the ground, can change anything there.
        const platform::PixelImage real = DrawFrame();
        pontoon->cellImage = Game::NewAnimation("data\\images\\levels\\level_01\\ground");
        EXPECT_EQ(Differing(DrawFrame(), real, 600, 500), 0) << kind;
        // Set by hand with no game step between the frames, so the progress is the one thing that
        // differs from the frame before.
        pontoon->stageProgress = 0.5f;
        EXPECT_GT(Differing(DrawFrame(), real, 600, 500), 100) << "half built shows";
        Game::GameScreen::Remove(gGame->currentLevel, pontoon);
    }
}

} // namespace
} // namespace buildingtest
