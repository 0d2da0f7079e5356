// The landing stage for a ship: its two pictures' fades read back, the
// repair's footprint, goal and waking of the first ship of its order, and a
// worker mending it in play.
#include "ShipTest.h"

#include "buildings/ShipConstructable.h"
#include "buildings/ShipPlace.h"
#include "environment/ParticlesObject.h"
#include "framework/media/SoundManager.h"

#include <cstdlib>

namespace shiptest {
namespace {

using Game::ShipConstructable;
using Game::ShipPlace;
using leveltest::Pixel;
using leveltest::Rgb;

// The first tests set the progress or call the repair's callbacks by hand; the last one lets a
// worker do the whole job from a click.
class ShipPlaceTest : public ShipLevel {
protected:
    static bool Blocked(IntPoint point)
    {
        return (Map().cellFlags.At(Map().CellIndexOf(point)) & Game::LevelMap::kBlocked) != 0;
    }

    // The colour over the background at that alpha, as the blend makes it.
    static Rgb Blend(const Rgb& background, const Rgb& colour, int alpha)
    {
        // Integer division drops the fraction: from 100 to 200 at alpha 180 the step is 18000 /
        // 255 = 70, giving 170. The comparisons allow a difference of 2 for such rounding.
        const auto mix = [alpha](int under, int over) {
            return under + (over - under) * alpha / 255;
        };
        return {mix(background.r, colour.r), mix(background.g, colour.g),
                mix(background.b, colour.b)};
    }

    // Takes the largest difference of the three channels. It guards the fade test: where picture
    // and ground look alike, any alpha would give the expected colour.
    static int Contrast(const Rgb& a, const Rgb& b)
    {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
};

// Where only the broken stage has a drifting plank, and where only the
// mended one has its deck.
TEST_F(ShipPlaceTest, HalfwayTheBrokenStageShows180AndTheMendedOne191)
{
    Load(Placed("empty_ship_place", 400, 300, 0), "");
    ShipPlace& place = Nth<ShipPlace>(0);
    Step();
    const IntPoint plank{400 + 112, 300 + 83};
    const IntPoint deck{400 + 108, 300 + 40};
    // Sets the progress and draws without a step, so the frames differ only by the two fades.
    const auto read = [&](float progress) {
        place.repairProgress = progress;
        const platform::PixelImage frame = DrawFrame();
        return std::pair{Pixel(frame, plank.x, plank.y), Pixel(frame, deck.x, deck.y)};
    };
    // At 0 only the broken picture shows and at 1 only the mended one. Each end therefore gives
    // one picture's full colour at its own point and the bare ground at the other's, which are the
    // two inputs Blend needs.
    const auto [brokenPlank, groundAtDeck] = read(0.0f);
    const auto [groundAtPlank, mendedDeck] = read(1.0f);
    ASSERT_GT(Contrast(brokenPlank, groundAtPlank), 40);
    ASSERT_GT(Contrast(mendedDeck, groundAtDeck), 40);
    // The fades do not add up to one picture: halfway the alphas are 180 and 191, together 371 and
    // not 255, so both stages are more than half opaque.
    const auto [plankHalf, deckHalf] = read(0.5f);
    EXPECT_TRUE(leveltest::Near(plankHalf, Blend(groundAtPlank, brokenPlank, 180), 2));
    EXPECT_TRUE(leveltest::Near(deckHalf, Blend(groundAtDeck, mendedDeck, 191), 2));
}

TEST_F(ShipPlaceTest, TheRepairOpensTheStageAndWakesTheFirstShipOfItsOrder)
{
    // The place has order 1. The ships are read back in the order they are listed here, with
    // orders 0, 1 and 1, so index 1 is the one to wake.
    Load(Placed("empty_ship_place", 400, 300, 1) + Placed("ship_sw_invisible", 600, 100, 0) +
             Placed("ship_sw_invisible", 600, 300, 1) + Placed("ship_sw_invisible", 600, 500, 1),
         "");
    Game::GoalItem& goal = Goal(ShipPlace::kRepairShipPlaceGoal);
    ShipPlace& place = Nth<ShipPlace>(0);
    const IntPoint stage{400 + 100, 300 + 40};
    Step();
    EXPECT_EQ(place.outlineIndex, ShipPlace::kBrokenFootprint);
    EXPECT_TRUE(Blocked(stage)) << "broken, the stage closes the water";

    const HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("build"), true, 8.0f);
    place.OnRepairStarted(step);
    EXPECT_TRUE(Game::ObjectAs<Game::ParticlesObject>(place.repairDust.At(3))->playing);
    step->elapsed = 2.0f;
    place.OnRepairProgress(step);
    EXPECT_EQ(place.repairProgress, 0.25f);
    EXPECT_EQ(place.workProgress, 0.25f);

    // Each new sound instance must be one of the goal's: with 5 before and 6 after, one of them
    // task_completed, 6 - 1 is again 5.
    const int32_t sounds = SoundManager::Instance->Instances().Count();
    place.OnRepairFinished(step);
    EXPECT_EQ(SoundManager::Instance->Instances().Count() - Played("task_completed"), sounds)
        << "silent but for its goal's sparkles";
    // The two values part here: repairProgress stays at 1 because it keeps the mended picture
    // showing, while workProgress returns to -1, meaning no job.
    EXPECT_EQ(place.repairProgress, 1.0f);
    EXPECT_EQ(place.workProgress, -1.0f);
    EXPECT_FALSE(place.selectable);
    EXPECT_FALSE(Game::ObjectAs<Game::ParticlesObject>(place.repairDust.At(0))->playing);
    EXPECT_EQ(place.outlineIndex, ShipPlace::kRepairedFootprint);
    EXPECT_FALSE(Blocked(stage)) << "the grid is refreshed at once";
    EXPECT_EQ(goal.current, 1);
    EXPECT_FALSE(place.goalLink);
    // The flag outlives the link, so a true goalBound does not mean that the goal is still
    // attached.
    EXPECT_TRUE(place.goalBound);

    const ShipConstructable& other = Nth<ShipConstructable>(0);
    const ShipConstructable& first = Nth<ShipConstructable>(1);
    const ShipConstructable& second = Nth<ShipConstructable>(2);
    EXPECT_TRUE(first.active && first.selectable);
    EXPECT_FALSE(second.active) << "only the first of the order";
    EXPECT_FALSE(other.active) << "another order";
}

TEST_F(ShipPlaceTest, AWorkerMendsTheStageAndTheShipComesOutOfHiding)
{
    Load(R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)" +
             Placed("empty_ship_place", 600, 60, 0) + Placed("ship_sw_invisible", 760, 40, 0),
         "");
    SetStock(100, 100, 100, 100);
    ShipPlace& place = Nth<ShipPlace>(0);
    ShipConstructable& ship = Nth<ShipConstructable>(0);
    // Shortened before the click, so that the walk and the work fit well within the 20 seconds
    // waited below.
    place.actionInfo->TimeCost = 2.0f;
    Step();
    ASSERT_TRUE(place.reachable);
    const platform::PixelImage before = DrawFrame();
    MoveTo(679, 110);
    Step();
    Click(679, 110);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return place.repairProgress == 1.0f; }));
    EXPECT_TRUE(ship.active);
    const platform::PixelImage after = DrawFrame();
    int changed = 0;
    // This window of 120 by 100 pixels lies over the ship placed at (760, 40) and beside the
    // stage. More than 2000 of its 12000 pixels must change by more than 16, so slight changes of
    // shade do not count.
    for (int y = 50; y < 150; ++y) {
        for (int x = 780; x < 900; ++x) {
            changed += leveltest::Near(Pixel(before, x, y), Pixel(after, x, y), 16) ? 0 : 1;
        }
    }
    EXPECT_GT(changed, 2000) << "the ship is drawn where it lay hidden";
}

} // namespace
} // namespace shiptest
