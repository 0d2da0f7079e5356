// Level 3's hidden road and the cover over its cave, and a water-lily way, on
// level 1's grass: reveals fade them in at the fourth power of their
// visibility and call back once when done, even without a fade time; the
// cover fades the other way and never calls back.
#include "../buildings/QuestLevel.h"

#include "framework/core/New.h"
#include "npcs/HiddenEntrance.h"
#include "npcs/HiddenPath.h"
#include "npcs/HiddenWaterLilyPath.h"

#include <gtest/gtest.h>

namespace {

using Game::HiddenEntrance;
using Game::HiddenObject;
using Game::HiddenPath;

// Counts the revealed callbacks it gets.
class RevealListener : public Game::GameObject {
public:
    void OnRevealed(Handle revealed)
    {
        ++calls;
        last = revealed;
    }

    int calls = 0;
    Handle last;
};

class HiddenObjectTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\level_03\road_to_cave" type="3" x="600" y="500"/>
               <editor name="Objects\level_03\cave_hidden_entrance" type="3" x="80" y="520"/>
               <editor name="Objects\level_36\level_35_secret_path_0" type="3" x="700" y="120"/>)";
        QuestLevel::SetUp();
        Step();
        path = ObjectsOf<HiddenPath>().at(0);
        cover = ObjectsOf<HiddenEntrance>().at(0);
        lilies = ObjectsOf<Game::HiddenWaterLilyPath>().at(0);
        if (path == lilies) {
            path = ObjectsOf<HiddenPath>().at(1);
        }
        listener = New<RevealListener>();
    }
    void Listen(HiddenObject& object)
    {
        object.revealedCallback = Delegate(listener->ownIndex, &RevealListener::OnRevealed);
    }

    HiddenPath* path = nullptr;
    HiddenEntrance* cover = nullptr;
    Game::HiddenWaterLilyPath* lilies = nullptr;
    HandleOf<RevealListener> listener;
};

TEST_F(HiddenObjectTest, PathsStartHiddenUnderTheGroundLayerTheCoverShown)
{
    EXPECT_EQ(path->layer, HiddenPath::kLayer);
    EXPECT_EQ(path->visibility, 0.0f);
    EXPECT_EQ(path->w, 256.0f) << "the picture's frame";
    EXPECT_EQ(lilies->layer, HiddenPath::kLayer);
    EXPECT_GE(lilies->wavePhase, 0.0f);
    EXPECT_LE(lilies->wavePhase, 4.0f + 0.02f);
    EXPECT_EQ(cover->visibility, 1.0f);
    EXPECT_EQ(cover->shown, 1);
    EXPECT_EQ(cover->fadeTime, HiddenObject::kDefaultFadeTime);
}

// Half-way through a 2-s reveal the road shows at 1/16 of its strength.
TEST_F(HiddenObjectTest, ARevealOfTwoSecondsShowsASixteenthAtHalfTimeAndCallsBackOnce)
{
    Listen(*path);
    path->Reveal(2.0f);
    Step(kStepsPerSecond);
    EXPECT_NEAR(path->visibility, 0.5f, 0.01f);
    // The ground as it stands now, under the road hidden and fully shown.
    const int px = static_cast<int>(path->x) + 120;
    const int py = static_cast<int>(path->y) + 70;
    const auto colourAt = [&](float visibility) {
        path->visibility = visibility;
        return leveltest::Pixel(DrawFrame(), px, py);
    };
    const leveltest::Rgb grass = colourAt(0.0f);
    const leveltest::Rgb road = colourAt(1.0f);
    ASSERT_FALSE(leveltest::Near(grass, road, 30));
    const leveltest::Rgb half = colourAt(0.5f);
    EXPECT_NEAR(half.r, grass.r + (road.r - grass.r) / 16.0f, 3.0f);
    EXPECT_NEAR(half.g, grass.g + (road.g - grass.g) / 16.0f, 3.0f);
    EXPECT_NEAR(half.b, grass.b + (road.b - grass.b) / 16.0f, 3.0f);

    path->Reveal(2.0f);
    EXPECT_EQ(path->visibility, 0.5f) << "a second reveal restarts nothing";
    EXPECT_EQ(listener->calls, 0);
    ASSERT_TRUE(StepUntil(kStepsPerSecond + 2, [&] { return path->visibility == 1.0f; }));
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->last, Handle(path->ownIndex));
    Step(10);
    EXPECT_EQ(listener->calls, 1);

    path->Conceal();
    Step(kStepsPerSecond);
    EXPECT_NEAR(path->visibility, 0.5f, 0.01f) << "out at the same time";
}

// A missing "secret_path_found" gives a fade time of 0: the reveal ends on
// the next frame and still calls back; a conceal without one hides at once.
TEST_F(HiddenObjectTest, WithoutAFadeTimeTheFadeEndsAtOnceAndStillCallsBack)
{
    Listen(*lilies);
    lilies->Reveal(0.0f);
    Step();
    EXPECT_EQ(lilies->visibility, 1.0f);
    EXPECT_EQ(listener->calls, 1);
    lilies->Reveal(-1.0f);
    Step();
    EXPECT_EQ(listener->calls, 2);
    lilies->Conceal();
    Step();
    EXPECT_EQ(lilies->visibility, 0.0f);
}

// Revealing the entrance fades its cover out over the six seconds it has,
// whatever time is given, and never calls back; concealing brings it back.
TEST_F(HiddenObjectTest, TheEntranceCoverFadesTheOtherWayAndNeverCallsBack)
{
    Listen(*cover);
    cover->Reveal(2.0f);
    EXPECT_EQ(cover->fadeTime, HiddenObject::kDefaultFadeTime);
    EXPECT_EQ(cover->revealing, 0);
    Step(3 * kStepsPerSecond);
    EXPECT_NEAR(cover->visibility, 0.5f, 0.02f);
    ASSERT_TRUE(StepUntil(4 * kStepsPerSecond, [&] { return cover->visibility == 0.0f; }));
    cover->Conceal();
    ASSERT_TRUE(StepUntil(7 * kStepsPerSecond, [&] { return cover->visibility == 1.0f; }));
    EXPECT_EQ(listener->calls, 0);
}

// The lilies bob half a point with a period of pi seconds.
TEST_F(HiddenObjectTest, TheLiliesBob)
{
    const float phase = lilies->wavePhase;
    Step(kStepsPerSecond);
    EXPECT_NEAR(lilies->wavePhase, phase + kStepsPerSecond * 0.017f, 1e-3f);
}

} // namespace
