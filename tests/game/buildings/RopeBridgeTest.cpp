// The rope bridge across the river: its five orientations and their
// pictures, three paid stages with their kinds and footprints, the goal and
// the sound once, the busy effect channel, and the cross-fade read back
// from the frame.
#include "CrossingLevel.h"

#include "buildings/RopeBridge.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "framework/render/Image.h"

#include <gtest/gtest.h>

namespace buildingtest {
namespace {

// The deck on the level.
const FloatRect kRopeDeck = {290.0f, 305.0f, 120.0f, 30.0f};

// One broken bridge lies across the river, and its stages are brought on by FinishStages instead
// of waiting for a worker to walk and build. The stage test pairs each such call with a paid
// click, while the cross-fade test sets the progress by hand and reads one pixel from freshly
// drawn frames. The orientation test builds loose bridges from their kinds and never adds them to
// the level, and the last test looks only at the pictures' masks.
class RopeBridgeTest : public CrossingLevel {
protected:
    void SetUp() override
    {
        // The deck is smaller than the picture: the bridge covers 140 by 60 from (280, 290), the
        // deck 120 by 30 from (290, 305). Its centre, (350, 320), is the point the tests click and
        // probe.
        SetUpCrossings(R"(<editor name="Objects\RopeBridge_0" type="3" x="280" y="290"/>)",
                       {kRopeDeck});
    }

    static Game::ObjectEditor* Kind(const char* name)
    {
        // Gives null for an entry that is not an object kind, and the callers do not check.
        return dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(name)));
    }
    static EngineRef<SpriteAnimation> Picture(const char* folder, const char* stage)
    {
        return Resources::GetSpriteAnimation(
            String("data\\images\\objects\\bridges\\ropebridge\\") + String(folder) + String("\\") +
            String(stage));
    }

    // Outlives the bridges placed by it.
    Game::GameObjectEditor placement;
};

TEST_F(RopeBridgeTest, FiveOrientationsShareFourFoldersAndTheRepairedPictureGivesTheBounds)
{
    // The repaired picture has a folder field of its own because it can come from another angle
    // than the three earlier stages.
    struct Case {
        const char* kind;
        const char* angleName;
        const char* stages;
        const char* repaired;
        bool mirrored;
        float width;
        float height;
    };
    placement.X = 100;
    placement.Y = 50;
    // 210 is 30 mirrored and 60 is 150 mirrored, while 0 stands alone. All but 0 take the repaired
    // picture from folder 30 and so share one size, 128 by 96, whichever folder their earlier
    // stages use.
    for (const Case& c : {Case{"Objects\\RopeBridge_0", "0", "0", "0", false, 140.0f, 60.0f},
                          Case{"Objects\\RopeBridge_30_b", "30", "30", "30", false, 128.0f, 96.0f},
                          Case{"Objects\\RopeBridge_150", "150", "150", "30", false, 128.0f, 96.0f},
                          Case{"Objects\\RopeBridge_210_c", "210", "30", "30", true, 128.0f, 96.0f},
                          Case{"Objects\\RopeBridge_60", "60", "150", "30", true, 128.0f, 96.0f}}) {
        HandleOf<Game::RopeBridge> bridge = New<Game::RopeBridge>(Kind(c.kind));
        bridge->instanceDescriptor = &placement;
        bridge->UpdateBounds();
        EXPECT_EQ(bridge->angleName, String(c.angleName)) << c.kind;
        EXPECT_EQ(bridge->broken->sprite.Get(), Picture(c.stages, "broken").Get()) << c.kind;
        EXPECT_EQ(bridge->first->sprite.Get(), Picture(c.stages, "first").Get()) << c.kind;
        EXPECT_EQ(bridge->second->sprite.Get(), Picture(c.stages, "second").Get()) << c.kind;
        EXPECT_EQ(bridge->repaired->sprite.Get(), Picture(c.repaired, "repaired").Get()) << c.kind;
        // All four pictures must be mirrored alike, or the bridge would flip direction between two
        // stages.
        for (const Game::Animation* picture : {bridge->broken.Get(), bridge->first.Get(),
                                               bridge->second.Get(), bridge->repaired.Get()}) {
            EXPECT_EQ(picture->mirrorX, c.mirrored) << c.kind;
        }
        EXPECT_EQ(bridge->x, 100.0f);
        EXPECT_EQ(bridge->y, 50.0f);
        EXPECT_EQ(bridge->w, c.width) << c.kind << " while broken";
        EXPECT_EQ(bridge->h, c.height) << c.kind;
        // The angle name carries no stage suffix, so RopeBridge_30_b uses the same dust as
        // RopeBridge_30.
        EXPECT_EQ(bridge->buildDust->sourceDescriptor,
                  Game::GameObjectEditor::GetOrCreate(String("Objects\\RopeBridge_") +
                                                      String(c.angleName) +
                                                      String("\\BuildDustSmall")));
    }
    Game::RopeBridge& placed = Only<Game::RopeBridge>();
    EXPECT_EQ(placed.textKey, String("rope bridge info"));
    EXPECT_EQ(placed.actionInfo, &gGame->objectsInfo.RopeBridge);
    EXPECT_EQ(placed.goalLink, Handle(Goal(4).ownIndex));
}

TEST_F(RopeBridgeTest, EachStageIsPaidByItsClickAndTheThirdOpensTheWay)
{
    Game::RopeBridge& bridge = Only<Game::RopeBridge>();
    Game::GoalItem& goal = Goal(4, 5);
    SetStock(100, 100, 100, 100);
    Step();
    const char* const kinds[] = {"Objects\\RopeBridge_0_b", "Objects\\RopeBridge_0_c",
                                 "Objects\\RopeBridge_0_c"};
    EXPECT_TRUE(Blocked(350.0f, 320.0f)) << "the broken deck";
    for (int stage = 1; stage <= 3; ++stage) {
        // Read anew in each round, so the checks see the price of one stage: 10 and 5. Three
        // stages take 30 and 15 of the 100 in stock.
        const std::array<int32_t, 4> before = Level().ResourceAmounts();
        bridge.OnTouchDown({350.0f, 320.0f}, 0);
        EXPECT_EQ(WorkerJobCount(), 1) << stage;
        // The amounts are compared only after this second touch, so a double payment would show as
        // well as a second job.
        bridge.OnTouchDown({350.0f, 320.0f}, 0);
        EXPECT_EQ(WorkerJobCount(), 1) << "queued once";
        EXPECT_EQ(Level().ResourceAmounts()[1], before[1] - 10) << stage;
        EXPECT_EQ(Level().ResourceAmounts()[2], before[2] - 5) << stage;
        EXPECT_EQ(Game::VoiceLineOf(*Game::ObjectAs<Game::GlobalTask>(WorkerJobs().queue.At(0))),
                  String("worker_onmyway"))
            << stage;
        // FinishStages does the work in place of the worker. A job left in the queue would make
        // the next round count two instead of one.
        WorkerJobs().queue.Clear();
        FinishStages(bridge, 1);
        EXPECT_EQ(bridge.stage, stage);
        EXPECT_EQ(bridge.typeDescriptor->Name, String(kinds[stage - 1]));
        EXPECT_EQ(bridge.instanceDescriptor->TypeDescriptor, bridge.typeDescriptor);
        EXPECT_EQ(bridge.outlineIndex, stage);
        // Unlike the pontoon, which opens cell by cell, the deck stays closed through stages 1 and
        // 2 and opens with the third.
        EXPECT_EQ(Blocked(350.0f, 320.0f), stage < 3) << stage;
        EXPECT_EQ(goal.current, stage == 3 ? 1 : 0) << stage;
    }
    Game::GlobalTask done;
    done.target = Handle(bridge.ownIndex);
    EXPECT_EQ(Game::VoiceLineOf(done), String("worker_will_fix"));
    EXPECT_FALSE(bridge.goalLink) << "the link is dropped";
    EXPECT_EQ(Played("bridge_ready"), 1);
    EXPECT_FALSE(bridge.roadObstacle);
    const int32_t wood = Level().ResourceAmounts()[1];
    // This click goes through the pointer, not straight to the bridge as in the loop, so the
    // level's own handling of clicks is covered too.
    ClickAt(350, 320);
    EXPECT_EQ(WorkerJobCount(), 0) << "a repaired bridge takes no click";
    EXPECT_EQ(Level().ResourceAmounts()[1], wood);
}

TEST_F(RopeBridgeTest, ABusyEffectChannelSilencesTheBridgeButNotItsRepair)
{
    ExpectSilentCompletion(Only<Game::RopeBridge>(), 4, "bridge_ready");
    // The way has to open even when the sound could not be played.
    EXPECT_FALSE(Blocked(350.0f, 320.0f));
}

// Each stage's picture stands alone while nobody works; under way the next
// one fades in over it, and the repaired bridge stands opaque. The point is
// on a plank of the eastern half of the deck, which only the repaired
// picture has.
TEST_F(RopeBridgeTest, TheStagesCrossFadeWithTheProgress)
{
    Game::RopeBridge& bridge = Only<Game::RopeBridge>();
    // Draws a new frame at every call, so each reading shows the bridge as it stands at that
    // moment.
    const auto plank = [] { return leveltest::Pixel(DrawFrame(), 368, 320); };
    const leveltest::Rgb below = plank();
    // Two stages leave the last one open, the only one that changes this pixel.
    FinishStages(bridge, 2);
    EXPECT_TRUE(leveltest::Near(plank(), below, 8)) << "no plank there before the last stage";
    // No game step follows, so the next frame is drawn at exactly one half.
    bridge.stageProgress = 0.5f;
    const leveltest::Rgb fading = plank();
    FinishStages(bridge, 1);
    const leveltest::Rgb repaired = plank();
    EXPECT_FALSE(leveltest::Near(repaired, below, 40)) << "a plank";
    // An even blend is expected: a channel of 100 below and 160 on the plank should read about
    // 130. The margin of 12 takes up rounding.
    const leveltest::Rgb half = {(below.r + repaired.r) / 2, (below.g + repaired.g) / 2,
                                 (below.b + repaired.b) / 2};
    EXPECT_TRUE(leveltest::Near(fading, half, 12))
        << fading.r << " " << fading.g << " " << fading.b << " half way to the plank";
}

// A stage paid shows as a third more deck, so that no stage before the last
// looks like a whole bridge: a plank of the western, the middle and the
// eastern third of the eastward bridge's deck each comes with its own stage.
TEST_F(RopeBridgeTest, EachStageLaysAThirdOfTheDeck)
{
    const char* const stages[] = {"broken", "first", "second", "repaired"};
    const int32_t thirds[] = {40, 70, 100};
    // The loop includes kStages itself, since stage 0 is the broken bridge and the last one the
    // repaired. The names above must therefore number one more than the stages.
    for (int32_t stage = 0; stage <= Game::StagedCrossing::kStages; ++stage) {
        EngineRef<SpriteAnimation> picture = Picture("0", stages[stage]);
        AnimationSprite& sprite = picture->frames.At(0).At(0);
        const ResourceRef<Image> image = picture->GetSpriteImage(sprite).image;
        for (int32_t third = 0; third < 3; ++third) {
            // The mask tells drawn pixels from empty ones. At stage 2 columns 40 and 70 are set
            // and column 100 is clear; at stage 0 all three are clear.
            EXPECT_EQ(image->MaskBit(thirds[third], 30), third < stage ? 1 : 0)
                << "third " << third << " of the " << stages[stage] << " bridge";
        }
    }
}

} // namespace
} // namespace buildingtest
