// The fishing net: its variants' pictures (winter nets without rings and
// platform), its random first fill, its looks from idle through ready to
// full on cycle ends with the loop while full, gathered by the level's
// worker, and the ready look's fade.
#include "FoodLevel.h"

#include "buildings/FishingNet.h"
#include "framework/core/New.h"
#include "framework/media/Resources.h"

#include <gtest/gtest.h>

namespace buildingtest {
namespace {

// The net's picture: 64 by 64 at (600, 300); it fills 2 s after the start.
constexpr FloatRect kNet = {600.0f, 300.0f, 64.0f, 64.0f};

// Checks one net placed on the food level, by its fields, by the sounds played and by comparing
// drawn frames. Some tests set the net's fields by hand to hold one state still, and another runs
// the game in bounded waits from empty through ready to full and back. The short first fill time
// in the placement keeps that run to a few seconds. Waiting for a look to change, rather than for
// an exact time, matters because the looks change at the end of an animation cycle.
class FishingNetTest : public FoodLevel {
protected:
    void SetUp() override
    {
        SetUpFood(R"(<editor name="Objects\FishingNet_0" type="3" x="600" y="300" )"
                  R"(deltarefreshtime="2"/>)");
    }

    // The pointer serves for comparison alone: it equals a net's sprite only when both came from
    // the same resource path, so a wrong facing or season shows as a different address.
    static const SpriteAnimation* Picture(const char* facing, const char* name)
    {
        return Resources::GetSpriteAnimation(String("data\\images\\objects\\fishingnet\\") +
                                             String(facing) + String("\\") + String(name))
            .Get();
    }
};

TEST_F(FishingNetTest, TheVariantPicksFacingMirrorAndWinterAndTheFirstFillIsRandom)
{
    struct Case {
        int32_t variant;
        const char* facing;
        bool mirrored;
        bool winter;
    };
    const float period = gGame->objectsInfo.FishingNet.TimeUpdate;
    // The first four cases cover the four pairings of facing and mirror, so neither can stand in
    // for the other; winter comes from variants 11 and 12.
    for (const Case& c :
         {Case{0, "ne", false, false}, Case{3, "se", true, false}, Case{11, "se", false, true},
          Case{12, "ne", true, true}, Case{4, "se", false, false}}) {
        // The descriptor is shared by the passes, so the variant has to be set before the net is
        // constructed: the pictures are checked straight after, with no step in between.
        kind.Variant = c.variant;
        HandleOf<Game::FishingNet> net = New<Game::FishingNet>(gGame->currentLevel, &kind, nullptr);
        EXPECT_EQ(net->winter, c.winter) << c.variant;
        EXPECT_EQ(net->platform->mirrorX, c.mirrored) << c.variant;
        EXPECT_EQ(net->fullRings->mirrorX, c.mirrored) << c.variant;
        EXPECT_EQ(net->emptyImage->sprite.Get(), Picture(c.facing, "idle")) << c.variant;
        // Season changes the names of the two fish pictures; the idle picture above has the same
        // name in summer and winter.
        EXPECT_EQ(net->readyFish->sprite.Get(),
                  Picture(c.facing, c.winter ? "ready_fish_winter" : "ready_fish"))
            << c.variant;
        EXPECT_EQ(net->fullFish->sprite.Get(),
                  Picture(c.facing, c.winter ? "full_fish_winter" : "full_fish"))
            << c.variant;
        EXPECT_EQ(net->currentLook, net->emptyImage);
        EXPECT_EQ(net->foodShare, 0.0f);
        // The first fill is random, so a range is checked: half to one and a half times the row's
        // period. A period of 20 s would allow 10 to 30 s.
        EXPECT_GE(net->regrowthTimer, 0.5f * period) << "no first fill time: random";
        EXPECT_LE(net->regrowthTimer, 1.5f * period);
    }
}

TEST_F(FishingNetTest, AWinterNetShowsNoRingsAndNoPlatform)
{
    Game::FishingNet& net = Only<Game::FishingNet>();
    const platform::PixelImage summer = DrawFrame();
    // Flipped on the same net with no step between the two draws, so animation and timers stand
    // still and the season accounts for the changed pixels.
    net.winter = true;
    const platform::PixelImage winter = DrawFrame();
    EXPECT_GT(Differing(summer, winter, {600.0f, 320.0f, 22.0f, 30.0f}), 60) << "the jetty";
    EXPECT_GT(Differing(summer, winter, kNet), 150);
}

TEST_F(FishingNetTest, ItFillsThroughItsLooksSoundsWhileFullAndAWorkerEmptiesIt)
{
    Game::FishingNet& net = Only<Game::FishingNet>();
    EXPECT_NEAR(net.regrowthTimer, 2.0f, 0.05f) << "the placement's first fill time";
    EXPECT_FALSE(net.selectable);
    // The timer holds the time left, and 1.5 s are short of the 2 s, so the net must still look
    // empty. The wait that follows is longer than the remaining half second, to let the idle cycle
    // run out.
    Seconds(1.5f);
    EXPECT_EQ(net.currentLook, net.emptyImage);
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return net.currentLook == net.readyFish; }))
        << "the idle look's cycle ends into the ready look";
    EXPECT_EQ(net.foodShare, 1.0f);
    // The food is complete before the net takes a click: being selectable follows the full look,
    // not foodShare.
    EXPECT_FALSE(net.selectable) << "full, but not yet the full look";
    EXPECT_EQ(Played("fish_angled_loop"), 0);
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return net.currentLook == net.full; }));
    // Gives the net one frame in its full look before its click state and its loop are read.
    Step();
    EXPECT_TRUE(net.selectable);
    ASSERT_TRUE(net.loopPlay);
    EXPECT_TRUE(net.loopPlay->IsPlaying());
    // Half a minute of frames is not needed: 30 more steps would already count further plays if
    // the loop were started anew in every frame.
    Step(30);
    EXPECT_EQ(Played("fish_angled_loop"), 1) << "one loop while full";

    // Both counts are taken before the click, so that the gain and its text can be told from what
    // stood there earlier.
    const int food = Food();
    const size_t texts = ObjectsOf<Game::FloatText>().size();
    ClickAt(632, 336);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return net.foodShare == 0.0f; }))
        << "the worker gathers";
    Step();
    EXPECT_EQ(Food(), food + gGame->objectsInfo.FishingNet.FoodProfit);
    EXPECT_TRUE(GainShown(texts, gGame->objectsInfo.FishingNet.FoodProfit));
    EXPECT_EQ(net.currentLook, net.emptyImage) << "emptied, it looks idle again";
    EXPECT_FALSE(net.loopPlay) << "the loop stops";
    EXPECT_FALSE(net.selectable);
    // Well above the placement's 2 s, which shows that the refill takes its time from the row and
    // that the placement's value served for the first fill.
    EXPECT_GT(net.regrowthTimer, 10.0f) << "it fills again after its time_update";
}

TEST_F(FishingNetTest, TheReadyLookFadesInByItsFramesAndAOneFrameLookShowsAtOnce)
{
    Game::FishingNet& net = Only<Game::FishingNet>();
    // Setting the frame by hand reads the fade without running the animation: frame 2 gives 4/9,
    // about 0.44, and frame 0 gives 0.
    net.readyFish->frame = 2;
    EXPECT_FLOAT_EQ(net.ReadyFade(), 4.0f / 9.0f);
    net.readyFish->frame = 0;
    EXPECT_EQ(net.ReadyFade(), 0.0f);
    // A picture with one frame stays at frame 0, where the longer look is still invisible, so the
    // fade has to answer 1 here or the look would not show.
    net.readyFish = Game::NewAnimation("data\\images\\objects\\fishingnet\\ne\\platform");
    EXPECT_EQ(net.ReadyFade(), 1.0f);
    net.currentLook = net.readyFish;
    DrawFrame();
}

// Demo level 5's net in the river, gathered from the west bank.
class FarmlandNetTest : public FoodLevel {
protected:
    // Goes to MapObjectLevel::SetUp by name and loads level 5 in place of the single net that
    // SetUpFood would place. The demo objects flag is set ahead of that call.
    void SetUp() override
    {
        withDemoObjects = true;
        MapObjectLevel::SetUp();
        LoadLevel(5);
        Step();
    }
};

TEST_F(FarmlandNetTest, TheNetInTheRiverFillsAndTheWorkerGathersItFromTheBank)
{
    // The first net, by the west bank; those from the east bank's jetties
    // wait for the bridge.
    Game::FishingNet* first = nullptr;
    for (Game::FishingNet* other : ObjectsOf<Game::FishingNet>()) {
        const String& kind = other->typeDescriptor->Name;
        if (kind == String("Objects\\FishingNet_0")) {
            first = other;
        } else if (kind != String("Objects\\FishingNet_1")) {
            EXPECT_FALSE(other->reachable) << kind.Chars();
        }
    }
    ASSERT_NE(first, nullptr);
    Game::FishingNet& net = *first;
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return net.selectable; }))
        << "it fills after 6 s";
    const int food = Food();
    const size_t texts = ObjectsOf<Game::FloatText>().size();
    ClickAt(686, 150);
    ASSERT_EQ(WorkerJobCount(), 1);
    // Stops at the first food taken, while the worker still stands at the net, so that his
    // position below tells which bank he works from. Waiting for the food counter would be too
    // late for that.
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return net.foodShare < 1.0f; }));
    EXPECT_LT(TheWorker().x, 640.0f) << "he gathers from the west bank";
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return Food() > food; }));
    EXPECT_EQ(Food(), food + gGame->objectsInfo.FishingNet.FoodProfit);
    EXPECT_TRUE(GainShown(texts, gGame->objectsInfo.FishingNet.FoodProfit));
    EXPECT_EQ(net.currentLook, net.emptyImage);
}

} // namespace
} // namespace buildingtest
