// Ships on their paths: the voyage's speed profile and its exact end, the
// sail sound and the wake's strength, zero-length and missing paths, the
// path names, the start delay, the stage rows and keys, and the pictures.
#include "ShipTest.h"

#include "buildings/ShipConstructable.h"
#include "environment/BoatWave.h"
#include "framework/media/SoundInstance.h"
#include "framework/render/Math.h"
#include "metadata/wrappers/LevelMap.h"

#include <cmath>
#include <memory>

namespace shiptest {
namespace {

using Game::ShipConstructable;

// Pooled, so that a delegate can call it.
class ArrivalLog : public __BaseClass__ {
public:
    // Appends on every call, so the size of the list shows how often the ship reported, not only
    // that it did.
    void OnArrived(Handle ship) { arrivals.push_back(ship); }
    std::vector<Handle> arrivals;
};

// Sails finished ships along paths written into the level text. A ship has to update at least once
// to find its path, so most tests step before they look at it.
class ShipVoyageTest : public ShipLevel {
protected:
    // A finished north-east ship of order 0 at (40, 200).
    ShipConstructable& LoadShip(const std::string& paths, int order = 0)
    {
        Load(Placed("ship_ne_good", 40, 200, order, R"(decor="1")"), paths);
        return Nth<ShipConstructable>(0);
    }

    // Frames until the ship is no longer sailing, each checking the wake.
    int SailToTheEnd(Game::Ship& ship, float& peak)
    {
        int frames = 0;
        // The limit of 30 seconds ends the loop for a ship that does not arrive; the caller's
        // check of the voyage time then fails. The peak is only raised here, so the caller must
        // start it at 0.
        while (ship.sailing && frames < 30 * kStepsPerSecond) {
            Step();
            ++frames;
            peak = std::max(peak, ship.throttle);
            // Also checked on the arrival frame, where both values must drop to 0 together.
            EXPECT_EQ(ship.wave->intensity, ship.throttle) << "frame " << frames;
        }
        return frames;
    }
};

TEST_F(ShipVoyageTest, AVoyageSpeedsUpSlowsOverTheLastTenthAndStopsExactlyAtTheEnd)
{
    // Two legs of 250 points make the length of 500 on which all later numbers rest.
    ShipConstructable& ship = LoadShip(Path("ship_path_0", {{100, 300}, {350, 300}, {600, 300}}));
    Step();
    ASSERT_TRUE(ship.path);
    ASSERT_NEAR(ship.path->length, 500.0f, 0.01f);
    EXPECT_EQ(Corner(ship), (IntPoint{40, 200})) << "moored at its placement";
    EXPECT_EQ(ship.wave->intensity, 0.0f);

    ship.SetSail(0.0f);
    Step(118);
    // A quarter of full speed more every second from a standstill.
    EXPECT_NEAR(ship.throttle, 0.25f * 118 * kStep, 1e-4f);
    // Full speed is 50 points a second, so step n adds 50 * 0.25 * n * kStep * kStep. The sum over
    // 118 steps has the factor 118 * 119 / 2 = 7021, which holds only if the throttle rises before
    // the ship moves in each step.
    EXPECT_NEAR(ship.distance, 12.5f * kStep * kStep * 118 * 119 / 2, 0.01f);
    ASSERT_TRUE(ship.sailSound) << "the sail sounds while under way";
    EXPECT_EQ(Played("ship_sail"), 1);
    EXPECT_EQ(Played("air_ship_fly"), 0);
    // The ship lets go of its reference on arrival. This second one keeps the sound at hand, so
    // the test can tell a stopped sound from one merely dropped.
    const ResourceRef<SoundInstance> sail = ship.sailSound;

    float peak = 0.0f;
    // The 118 steps already taken belong to the voyage. Cruising covers 350 points at 50 a second
    // in 7 s; the last 50 points solve 50t - 6.25t² = 50, so t is about 1.17 and the total about
    // 12.17 s. The throttle is then still near 0.71, so it is the arrival that sets it to 0.
    const float seconds = (118 + SailToTheEnd(ship, peak)) * kStep;
    // Full speed after 4 s and 100 points, cruising to 450, then slowing
    // by a quarter a second over the last 50 points: 4 - sqrt(8) s.
    EXPECT_NEAR(seconds, 4.0f + 7.0f + 4.0f - std::sqrt(8.0f), 0.1f);
    EXPECT_EQ(peak, 1.0f);
    EXPECT_EQ(Corner(ship), (IntPoint{600, 300}));
    EXPECT_EQ(ship.throttle, 0.0f);
    // The distance starts over although the ship stays at the far end. A ship that is not sailing
    // must therefore not be placed from its distance, or it would jump back to (100, 300).
    EXPECT_EQ(ship.distance, 0.0f);
    EXPECT_FALSE(ship.sailSound);
    EXPECT_FALSE(sail->IsPlaying()) << "stopped on arrival";
    Step(30);
    EXPECT_EQ(Corner(ship), (IntPoint{600, 300})) << "it stays at the end";
}

TEST_F(ShipVoyageTest, AZeroLengthPathArrivesAtOnceWithoutASound)
{
    // A single point makes a path that exists but has length 0, so start and end coincide.
    ShipConstructable& ship = LoadShip(Path("ship_path_0", {{300, 300}}));
    const HandleOf<ArrivalLog> log = New<ArrivalLog>();
    // The delegate holds the log's index, so the log must stay alive until the ship has arrived;
    // the local handle sees to that.
    ship.onArrived = Delegate(log->ownIndex, &ArrivalLog::OnArrived);
    Step();
    ASSERT_TRUE(ship.path);
    ship.SetSail(0.0f);
    Step();
    EXPECT_FALSE(ship.sailing);
    EXPECT_EQ(ship.throttle, 0.0f);
    EXPECT_FALSE(ship.sailSound);
    ASSERT_EQ(log->arrivals.size(), 1u);
    EXPECT_EQ(log->arrivals[0], Handle(ship.ownIndex));
}

TEST_F(ShipVoyageTest, AMissingPathIsLookedUpEveryUpdateUntilItExists)
{
    // The level has only the path of order 1 while the ship has order 0 and looks for ship_path_0.
    ShipConstructable& ship = LoadShip(Path("ship_path_1", {{100, 300}, {200, 300}}));
    ship.SetSail(0.0f);
    Step(30);
    EXPECT_FALSE(ship.path);
    // A missing path is not a path of length 0: the ship goes on waiting under sail and does not
    // report an arrival.
    EXPECT_TRUE(ship.sailing);
    EXPECT_EQ(Corner(ship), (IntPoint{40, 200}));
    EXPECT_EQ(ship.throttle, 0.0f);

    // The level gains the path while the ship waits.
    MetadataNative::LevelMap& record = *Map().metadata->record;
    auto path = std::make_unique<MetadataNative::Spline>();
    path->Name = String("ship_path_0");
    for (IntPoint point : {IntPoint{100, 300}, IntPoint{200, 300}}) {
        path->Points.Append(std::make_unique<MetadataNative::MetaSimpleListItem<IntPoint>>(point));
    }
    // The record takes over the spline, so path is empty after the move. The revision is raised by
    // hand along with the append.
    record.Splines.Append(std::move(path));
    record.Splines.Revision += 1;
    Step(2);
    EXPECT_TRUE(ship.path);
    EXPECT_GT(ship.distance, 0.0f);
}

TEST_F(ShipVoyageTest, TheStartDelayRunsOnlyWhileSailing)
{
    ShipConstructable& ship = LoadShip(Path("ship_path_0", {{100, 300}, {200, 300}}));
    ship.startDelay = 1.0f;
    Step(kStepsPerSecond * 2);
    EXPECT_EQ(ship.startDelay, 1.0f) << "moored";
    // Setting the flag directly, not through SetSail, leaves the delay of 1 second as it was set
    // above.
    ship.sailing = true;
    // One step short of the second the delay must still be running. Two more steps take it past
    // the end, so rounding in the summed steps cannot decide the result.
    Step(kStepsPerSecond - 1);
    EXPECT_GT(ship.startDelay, 0.0f);
    EXPECT_EQ(ship.distance, 0.0f) << "waiting";
    Step(2);
    EXPECT_LE(ship.startDelay, 0.0f);
    EXPECT_GT(ship.distance, 0.0f);
}

TEST_F(ShipVoyageTest, ThePathIsThePrefixAndTheOrderAndANewPrefixLooksAgain)
{
    // Both paths end in the same two-digit order and differ in their first point, which shows
    // which one was taken.
    ShipConstructable& ship = LoadShip(Path("ship_path_12", {{100, 300}, {200, 300}}) +
                                           Path("other_12", {{300, 300}, {400, 300}}),
                                       12);
    Step();
    EXPECT_EQ(ship.PathName(), String("ship_path_12"));
    ASSERT_TRUE(ship.path);
    EXPECT_EQ(ship.path->points.At(0), (IntPoint{100, 300}));
    ship.SetPathPrefix(String("other_"));
    EXPECT_FALSE(ship.path) << "dropped with the prefix";
    Step();
    ASSERT_TRUE(ship.path);
    EXPECT_EQ(ship.path->points.At(0), (IntPoint{300, 300}));
}

TEST_F(ShipVoyageTest, TheStageRowsNotTheKeysDecideRowAndText)
{
    ShipConstructable& ship = LoadShip("");
    // Now there are two keys but only one row, so the two lists can disagree about which stages
    // exist.
    ship.stageTextKeys.Add(String("second key"));
    struct Case {
        int32_t stage;
        bool row;
        const char* key;
    };
    // The key is clamped to the list: stage 5 takes the last one and -1 the first. The row is not
    // clamped: outside the list there is none, and the ship then takes no clicks.
    for (const Case& c : {Case{0, true, "ship stage1 info"}, Case{1, false, "second key"},
                          Case{5, false, "second key"}, Case{-1, false, "ship stage1 info"}}) {
        // Flags and text are reset for each case, so that every result comes from ApplyStage and
        // not from the case before.
        ship.selectable = ship.acceptsTouch = true;
        ship.textKey = String();
        ship.stage = c.stage;
        ship.ApplyStage();
        EXPECT_EQ(ship.actionInfo == &ship.stageRows.At(0), c.row) << c.stage;
        EXPECT_EQ(ship.actionInfo != nullptr, c.row) << c.stage;
        EXPECT_EQ(ship.selectable && ship.acceptsTouch, c.row) << c.stage;
        EXPECT_EQ(ship.textKey, String(c.key)) << c.stage;
    }
}

using leveltest::Pixel;

// A north-east ship being built at (400, 300).
class ShipPictureTest : public ShipLevel {
protected:
    void SetUp() override
    {
        ShipLevel::SetUp();
        Load(Placed("ship_ne_good", 400, 300, 0), "");
        ship = &Nth<ShipConstructable>(0);
        Step();
    }

    // Pixels of the ship's rectangle (and a margin) that differ by more
    // than a little.
    int Differing(const platform::PixelImage& a, const platform::PixelImage& b) const
    {
        int count = 0;
        // The margin of 60 covers the top and both sides; the bottom edge has none.
        for (int y = static_cast<int>(ship->y) - 60; y < static_cast<int>(ship->y + ship->h); ++y) {
            for (int x = static_cast<int>(ship->x) - 60;
                 x < static_cast<int>(ship->x + ship->w) + 60; ++x) {
                count += leveltest::Near(Pixel(a, x, y), Pixel(b, x, y), 8) ? 0 : 1;
            }
        }
        return count;
    }

    // Points into the loaded level and does not own the ship.
    ShipConstructable* ship = nullptr;
};

TEST_F(ShipPictureTest, TheBobMovesThePictureTwoPointsAndNotTheShip)
{
    // Stage 5 has no picture, so this frame shows the ground alone and later tells the ship's
    // pixels from the background.
    ship->stage = 5;
    const platform::PixelImage ground = DrawFrame();
    ship->stage = 0;
    ship->bobPhase = 0.0f;
    const platform::PixelImage level = DrawFrame();
    // The sine of a quarter turn is 1, the lowest point of the bob: the full two points down.
    ship->bobPhase = Math::HalfPi;
    const platform::PixelImage low = DrawFrame();
    EXPECT_EQ(Corner(*ship), (IntPoint{400, 300}));
    int shown = 0;
    int moved = 0;
    for (int y = 300; y < 420; ++y) {
        for (int x = 400; x < 560; ++x) {
            // Skips pixels where the ship does not show; plain ground would match itself or not
            // regardless of the bob.
            if (leveltest::Near(Pixel(ground, x, y), Pixel(level, x, y), 8)) {
                continue;
            }
            ++shown;
            moved += leveltest::Near(Pixel(level, x, y), Pixel(low, x, y + 2), 8) ? 1 : 0;
        }
    }
    EXPECT_GT(shown, 1000);
    EXPECT_GT(moved, shown * 95 / 100) << "the same picture two rows down";
}

TEST_F(ShipPictureTest, TheNextStageFadesInOverTheCurrentOne)
{
    // On the finished ship's sail, where the hull being built shows nothing.
    const IntPoint sail{400 + 75, 300 + 25};
    const auto read = [&](float fade) {
        ship->nextStageFade = fade;
        return Pixel(DrawFrame(), sail.x, sail.y);
    };
    const leveltest::Rgb ground = read(0.0f);
    const leveltest::Rgb canvas = read(1.0f);
    ASSERT_FALSE(leveltest::Near(ground, canvas, 40));
    const leveltest::Rgb half = read(0.5f);
    // A fade of 0.5 gives an alpha of 127, since 127.5 loses its fraction.
    const auto mix = [](int under, int over) { return under + (over - under) * 127 / 255; };
    EXPECT_TRUE(leveltest::Near(
        half, {mix(ground.r, canvas.r), mix(ground.g, canvas.g), mix(ground.b, canvas.b)}, 2));
    // Stage 1 is the last of the two pictures, so the fade has nothing to bring in and both frames
    // must agree exactly.
    ship->stage = 1;
    EXPECT_TRUE(leveltest::Near(read(0.0f), read(1.0f), 0)) << "no stage after the last";
}

TEST_F(ShipPictureTest, TheHighlightPassDrawsTheShipOnlyWhileOnePulseRuns)
{
    const platform::PixelImage plain = DrawFrame();
    // The values build on each other: hoverFade stays at 1 throughout and the first pulse stays on
    // when the second is added. The hover alone draws nothing, one pulse draws the ship, and two
    // cancel the pass.
    ship->hoverFade = 1.0f;
    EXPECT_EQ(Differing(plain, DrawFrame()), 0) << "no pulse";
    ship->highlightPulse = 0.5f;
    EXPECT_GT(Differing(plain, DrawFrame()), 1000) << "the white pulse";
    ship->attentionPulse = 0.5f;
    EXPECT_EQ(Differing(plain, DrawFrame()), 0) << "both pulses";
}

// The wake alone, strong, plain and mirrored.
TEST_F(ShipPictureTest, AMirroredWakeFlipsAboutTheShipsMiddleRow)
{
    // With the ship's own picture gone, whatever differs from the calm frame is the wake. The
    // phase is fixed and no step is taken, so the two readings differ only by the mirroring.
    ship->stage = 5;
    const platform::PixelImage calm = DrawFrame();
    ship->wave->intensity = 1.0f;
    ship->wave->phase = 0.3f;
    // Returns the mean position of the changed pixels, which follows the wake's picture without
    // needing to know its shape.
    const auto middle = [&] {
        const platform::PixelImage frame = DrawFrame();
        double sumX = 0.0;
        double sumY = 0.0;
        int count = 0;
        for (int y = 0; y < 740; ++y) {
            for (int x = 0; x < 1024; ++x) {
                if (!leveltest::Near(Pixel(calm, x, y), Pixel(frame, x, y), 8)) {
                    sumX += x;
                    sumY += y;
                    ++count;
                }
            }
        }
        EXPECT_GT(count, 100);
        return std::pair{sumX / count, sumY / count};
    };
    const auto [x, y] = middle();
    ship->waveMirrored = true;
    const auto [mirroredX, mirroredY] = middle();
    EXPECT_NEAR(mirroredX, x, 1.0);
    // Mirrored about the middle row, then doubled about the wake's own
    // middle: the two means lie about twice the one less the other.
    const double shipMiddle = ship->y + ship->h / 2.0f;
    // With a ship middle of 340, a wake middle of 350 and a plain mean of 352, the mirrored mean
    // is 1360 - 700 - 352 = 308. Were both middles equal, this would be a plain reflection about
    // that row.
    const double wakeMiddle = ship->wave->y + ship->wave->h / 2.0f;
    EXPECT_NEAR(mirroredY, 4.0 * shipMiddle - 2.0 * wakeMiddle - y, 1.5);
}

} // namespace
} // namespace shiptest
