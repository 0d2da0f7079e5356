// Ships on their paths: the voyage's speed profile and its exact end, the
// sail sound and the wake's strength, zero-length and missing paths, the
// path names, the start delay, the stage rows and keys, and the pictures.
#include "ShipTest.h"

#include "buildings/ShipConstructable.h"
#include "environment/BoatWave.h"
#include "framework/media/SoundInstance.h"
#include "metadata/wrappers/LevelMap.h"

#include <cmath>
#include <memory>

namespace shiptest {
namespace {

using Game::ShipConstructable;

// Pooled, so that a delegate can call it.
class ArrivalLog : public __BaseClass__ {
public:
    void OnArrived(Handle ship) { arrivals.push_back(ship); }
    std::vector<Handle> arrivals;
};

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
        while (ship.sailing && frames < 30 * kStepsPerSecond) {
            Step();
            ++frames;
            peak = std::max(peak, ship.throttle);
            EXPECT_EQ(ship.wave->intensity, ship.throttle) << "frame " << frames;
        }
        return frames;
    }
};

TEST_F(ShipVoyageTest, AVoyageSpeedsUpSlowsOverTheLastTenthAndStopsExactlyAtTheEnd)
{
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
    EXPECT_NEAR(ship.distance, 12.5f * kStep * kStep * 118 * 119 / 2, 0.01f);
    ASSERT_TRUE(ship.sailSound) << "the sail sounds while under way";
    const ResourceRef<SoundInstance> sail = ship.sailSound;

    float peak = 0.0f;
    const float seconds = (118 + SailToTheEnd(ship, peak)) * kStep;
    // Full speed after 4 s and 100 points, cruising to 450, then slowing
    // by a quarter a second over the last 50 points: 4 - sqrt(8) s.
    EXPECT_NEAR(seconds, 4.0f + 7.0f + 4.0f - std::sqrt(8.0f), 0.1f);
    EXPECT_EQ(peak, 1.0f);
    EXPECT_EQ(Corner(ship), (IntPoint{600, 300}));
    EXPECT_EQ(ship.throttle, 0.0f);
    EXPECT_EQ(ship.distance, 0.0f);
    EXPECT_FALSE(ship.sailSound);
    EXPECT_FALSE(sail->IsPlaying()) << "stopped on arrival";
    Step(30);
    EXPECT_EQ(Corner(ship), (IntPoint{600, 300})) << "it stays at the end";
}

TEST_F(ShipVoyageTest, AZeroLengthPathArrivesAtOnceWithoutASound)
{
    ShipConstructable& ship = LoadShip(Path("ship_path_0", {{300, 300}}));
    const HandleOf<ArrivalLog> log = New<ArrivalLog>();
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
    ShipConstructable& ship = LoadShip(Path("ship_path_1", {{100, 300}, {200, 300}}));
    ship.SetSail(0.0f);
    Step(30);
    EXPECT_FALSE(ship.path);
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
    ship.sailing = true;
    Step(kStepsPerSecond - 1);
    EXPECT_GT(ship.startDelay, 0.0f);
    EXPECT_EQ(ship.distance, 0.0f) << "waiting";
    Step(2);
    EXPECT_LE(ship.startDelay, 0.0f);
    EXPECT_GT(ship.distance, 0.0f);
}

TEST_F(ShipVoyageTest, ThePathIsThePrefixAndTheOrderAndANewPrefixLooksAgain)
{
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
    ship.stageTextKeys.Add(String("second key"));
    struct Case {
        int32_t stage;
        bool row;
        const char* key;
    };
    for (const Case& c : {Case{0, true, "ship stage1 info"}, Case{1, false, "second key"},
                          Case{5, false, "second key"}, Case{-1, false, "ship stage1 info"}}) {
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

} // namespace
} // namespace shiptest
