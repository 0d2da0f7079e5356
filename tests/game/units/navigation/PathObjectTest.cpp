// The route preview's trail of dots: spacing along stretches and splines,
// the red part from the split point, and its end.
#include "../../support/LevelFixture.h"

#include "framework/core/New.h"
#include "units/navigation/PathObject.h"
#include "units/navigation/PathPoint.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Dots = std::vector<std::pair<float, float>>;

// One level spline, straight from (100, 100) to (200, 100).
const char* const kStraightSpline = R"(
  <field name="LevelMap"><list name="Splines">
    <field><simplefield name="Name" value="line"/>
      <simplelist name="Points"><simplefield value="100; 100"/><simplefield value="150; 100"/>
        <simplefield value="200; 100"/></simplelist></field>
  </list></field>)";

// More than a thousand from each dot these routes lay, so a trail built with it has no red part.
constexpr FloatPoint kFarAway{5000.0f, 5000.0f};

class PathObjectTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // The spline has to be written before the level is loaded, as routes name splines by their
        // index in that level's list.
        WriteLevelMetadata(1, kStraightSpline);
        WriteLevel(1, "");
        LoadLevel(1);
    }

    static HandleOf<Game::PathObject> Trail(const std::vector<RoutePoint>& points,
                                            FloatPoint split = kFarAway)
    {
        Array<RoutePoint> route;
        for (const RoutePoint& point : points) {
            route.Add(point);
        }
        return New<Game::PathObject>(route, split);
    }

    static Dots Positions(const Game::PathObject& trail)
    {
        Dots dots;
        for (const HandleOf<Game::PathPoint>& dot : trail.dots) {
            dots.emplace_back(dot->x, dot->y);
        }
        return dots;
    }
};

TEST_F(PathObjectTest, ADotEveryFortyPointsCarriedAcrossStretchesAndSplines)
{
    // The first dot is at the route's start. In the second case 30 points are used up on the first
    // stretch, so the next dot falls ten into the second, at x = 40. Along the diagonal a move is
    // 40 / 1.414 = 28.28 in each coordinate, cut to 28. On the spline from 100 to 200 the distance
    // is counted from the end where it is entered: 140 and 180 forwards, with the 20 left over
    // putting the next dot at 220, and 160 and 120 backwards.
    const struct {
        const char* what;
        std::vector<RoutePoint> route;
        Dots dots;
    } cases[] = {
        {"100 points straight", {{0, 0}, {100, 0}}, {{0, 0}, {40, 0}, {80, 0}}},
        {"30 then 30: ten points into the second", {{0, 0}, {30, 0}, {60, 0}}, {{0, 0}, {40, 0}}},
        {"each coordinate of the move truncated", {{0, 0}, {50, 50}}, {{0, 0}, {28, 28}}},
        {"a spline forwards, 20 left over for the stretch after it",
         {{60, 100}, {200, 100, 0, 0}, {300, 100}},
         {{60, 100}, {140, 100}, {180, 100}, {220, 100}, {260, 100}, {300, 100}}},
        {"a spline backwards measures from its far end",
         {{240, 100}, {100, 100, 0, RoutePoint::kBackward}},
         {{240, 100}, {160, 100}, {120, 100}}},
        {"an unknown spline is a straight stretch",
         {{0, 0}, {100, 0, 0, 7}},
         {{0, 0}, {40, 0}, {80, 0}}},
    };
    for (const auto& c : cases) {
        const Dots dots = Positions(*Trail(c.route));
        ASSERT_EQ(dots.size(), c.dots.size()) << c.what;
        for (size_t i = 0; i < dots.size(); ++i) {
            EXPECT_NEAR(dots[i].first, c.dots[i].first, 0.5f) << c.what << " dot " << i;
            EXPECT_NEAR(dots[i].second, c.dots[i].second, 0.5f) << c.what << " dot " << i;
        }
    }
}

TEST_F(PathObjectTest, RedFromTheDotNearestTheSplitPointWithinAThousand)
{
    const std::vector<RoutePoint> route{{0, 0}, {200, 0}};
    // The dot at 80 is 31.6 away from (90, 30), the one at 120 is 42.4. From (1200, 0) even the
    // route's end is a full 1000 away, which is no longer near enough.
    EXPECT_EQ(Trail(route, {90.0f, 30.0f})->splitIndex, 2) << "the dot at 80";
    EXPECT_EQ(Trail(route, {1200.0f, 0.0f})->splitIndex, Game::PathObject::kNoSplit);

    HandleOf<Game::PathObject> trail = Trail(route, {90.0f, 30.0f});
    trail->Update(0.017f);
    for (int32_t i = 0; i < trail->dots.Count(); ++i) {
        EXPECT_EQ(trail->dots.At(i)->isRed, i >= 2 ? 1 : 0) << i;
    }
}

TEST_F(PathObjectTest, TheTrailPulsesOnceFromItsStartOrFadesInAThirdOfASecond)
{
    HandleOf<Game::PathObject> trail = Trail({{0, 0}, {100, 0}});
    trail->Update(0.25f);
    const Game::PathPoint& first = *trail->dots.At(0);
    const Game::PathPoint& last = *trail->dots.At(2);
    EXPECT_NEAR(first.age - last.age, 0.02f, 1e-5f) << "staggered once all showed";
    EXPECT_EQ(trail->staggered, 1);
    EXPECT_EQ(first.colour.a, 255);
    // Starts with the quarter of a second already spent in the first update.
    float shown = 0.25f;
    while (!trail->flaggedForRemoval) {
        trail->Update(0.017f);
        shown += 0.017f;
    }
    EXPECT_NEAR(shown, 2.0f, 0.02f) << "gone when the last dot's pulse ends";

    HandleOf<Game::PathObject> fading = Trail({{0, 0}, {100, 0}});
    // Setting fade starts the fading: the updates lower it, and the dots' alpha follows it, cut to
    // a whole number.
    fading->fade = 1.0f;
    int frames = 0;
    for (; !fading->flaggedForRemoval; ++frames) {
        fading->Update(0.017f);
        EXPECT_EQ(fading->dots.At(0)->colour.a, static_cast<uint8_t>(255.0f * fading->fade));
    }
    // At 0.017 a frame, 19 frames come to 0.323 seconds and 20 to 0.34, the first count past a
    // third.
    EXPECT_EQ(frames, 20) << "a third of a second";
}

} // namespace
