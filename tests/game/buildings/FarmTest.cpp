// The farm's work looks and the windmill's cross: the blend and the three
// animations, the cross's speed, its transform and its picture on screen,
// the start sound by the step's duration, and the kinds the placements make.
#include "FarmLevel.h"

#include "buildings/BuildPlace.h"
#include "buildings/StoneFactory.h"
#include "buildings/StoneFactory2.h"
#include "buildings/WoodFactory.h"
#include "buildings/WoodFactory2.h"
#include "framework/render/Matrix4.h"
#include "objects/Animation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <typeinfo>

namespace buildingtest {
namespace {

using Game::FoodFactory2;

// Puts the farm and the windmill into a chosen state by writing fields such as workProgress,
// almostDone and burnt, then calls Update with a fixed time or draws a frame and checks what
// follows. Looks are judged by their frame, cycles and elapsed time, the picture by counting
// pixels that differ between two frames. The cross transform is checked as plain arithmetic
// without a level, and the placement test loads a level of its own. Tests that raise the
// production factor rely on the fixture's TearDown to set it back to 1.
class FarmTest : public FarmLevel {
protected:
    static bool Resting(const Game::Animation& look)
    {
        // Resting means standing on the last frame, such as frame 9 of 10. A looping look passes
        // through that frame too, so this suits a look that stops there.
        return look.frame == look.sprite->FrameCount() - 1;
    }

    // Pixels of the rectangle that differ by more than a little.
    static int Differing(const platform::PixelImage& a, const platform::PixelImage& b, int left,
                         int top, int width, int height)
    {
        int count = 0;
        // Rows above the screen are left out while the lower edge stays put: a top of -20 with
        // height 158 compares rows 0 to 137. The other edges are not clamped and must lie within
        // both images.
        for (int y = std::max(top, 0); y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                count += leveltest::Near(leveltest::Pixel(a, x, y), leveltest::Pixel(b, x, y), 24)
                             ? 0
                             : 1;
            }
        }
        return count;
    }
};

TEST_F(FarmTest, AnUncollectedFarmRestsItsWorkLookAndLoopsTheOthers)
{
    Step(60);
    EXPECT_TRUE(Resting(*farm->workLook)) << "played once, then rests";
    EXPECT_GT(farm->idleLook->cycles, 0);
    EXPECT_GT(farm->workPauseLook->cycles, 0);
    EXPECT_EQ(farm->extraFade, 0.0f);
}

TEST_F(FarmTest, TheWorkLookFadesInWhileWorkingAndOutFromAlmostDone)
{
    Step(60);
    farm->workProgress = 0.5f;
    farm->Update(0.1f);
    // The fade gains 3 per second, so 0.1 s brings 0.3 and a full fade takes a third of a second.
    EXPECT_NEAR(farm->extraFade, 0.3f, 1e-6f);
    float waited = 0.1f;
    // The resting look starts over after a pause of its own; the limit of 0.5 s keeps the loop
    // finite if it does not.
    while (Resting(*farm->workLook) && waited < 0.5f) {
        farm->Update(0.05f);
        waited += 0.05f;
    }
    EXPECT_LT(farm->workLook->frame, 2) << "works again within one pause";
    // Adds 0.9 to a fade of at least 0.3, so the value has to be capped at 1.
    farm->Update(0.3f);
    EXPECT_EQ(farm->extraFade, 1.0f);
    // workProgress still says working, yet almostDone turns the fade round at the same rate: 1 -
    // 0.3 = 0.7.
    farm->almostDone = true;
    farm->Update(0.1f);
    EXPECT_NEAR(farm->extraFade, 0.7f, 1e-6f);

    farm->broken = true;
    const float elapsed = farm->idleLook->elapsed;
    farm->Update(0.1f);
    EXPECT_NEAR(farm->extraFade, 0.7f, 1e-6f) << "a broken farm freezes";
    EXPECT_EQ(farm->idleLook->elapsed, elapsed);
}

TEST_F(FarmTest, TheWorkingFarmShowsItsWorkLookOnScreen)
{
    Step(2);
    const platform::PixelImage idle = DrawFrame();
    farm->workProgress = 0.5f;
    // Long enough for the fade to reach 1, so the work look is drawn at full strength.
    Step(30);
    EXPECT_EQ(farm->extraFade, 1.0f);
    EXPECT_GT(Differing(idle, DrawFrame(), static_cast<int>(farm->x), static_cast<int>(farm->y),
                        128, 128),
              100);
}

TEST_F(FarmTest, TheCrossSpeedsUpWhileWorkingAndKeepsStillForAQueuedJob)
{
    struct Case {
        float timer;
        float speed;
        float after;
    };
    // The speed changes by 1 per second, up while working and down while idle, between 0.25 and 2.
    // So 1.95 stops at 2 instead of 2.05, and 0.3 stops at 0.25 instead of 0.2. A timer of exactly
    // 0 leaves it alone.
    for (const Case& c : {Case{0.5f, 0.5f, 0.6f}, Case{-1.0f, 0.5f, 0.4f}, Case{0.0f, 0.5f, 0.5f},
                          Case{0.5f, 1.95f, 2.0f}, Case{-1.0f, 0.3f, 0.25f}}) {
        mill->workProgress = c.timer;
        mill->crossSpeed = c.speed;
        mill->Update(0.1f);
        EXPECT_NEAR(mill->crossSpeed, c.after, 1e-6f) << c.timer << " " << c.speed;
    }
    // A queued job holds the speed at 1, which leaves the production factor as the one thing that
    // changes how far the look advances.
    mill->workProgress = 0.0f;
    mill->crossSpeed = 1.0f;
    for (const float factor : {1.0f, 2.0f, 0.5f}) {
        Game::ProductionSpeedFactor = factor;
        const float before = mill->crossLook->elapsed;
        mill->Update(0.1f);
        // A factor of 2 advances the look by 0.2 s, but 0.5 still gives 0.1 s: factors below 1 do
        // not slow the cross.
        EXPECT_NEAR(mill->crossLook->elapsed - before, 0.1f * std::max(factor, 1.0f), 1e-6f);
    }
}

// A point of the level through the cross transform into the screen's
// normalised space: row vector times matrix, divided by w.
std::array<float, 2> Projected(const Matrix4& m, float x, float y)
{
    const float v[4] = {x, y, 0.0f, 1.0f};
    float out[4] = {};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            // The matrix is stored row by row and the vector stands on its left, so each result
            // sums down a column. Swapping the indices would apply the transpose.
            out[col] += v[row] * m.m[row * 4 + col];
        }
    }
    return {out[0] / out[3], out[1] / out[3]};
}

TEST(FarmCross, TheTransformMatchesValuesWorkedOutByHand)
{
    struct Case {
        float centreX, centreY, turnX, turnY, distance, x, y, screenX, screenY;
    };
    // Unturned: the level's own screen mapping. Turned 60 degrees about the
    // upright from 100 points: x' = d cos 60, depth 100 + d sin 60, so
    // 2 / 1024 x 50 x 100 / 186.6025. Turned 90 degrees: edge on, the other
    // axis shrunk by the depth 100 + d, so 2 / 768 x 16 x 100 / 200 and
    // 2 / 1024 x 28 x 100 / 200.
    for (const Case& c : {Case{256, 192, 0, 0, 100, 320, 160, -0.375f, 0.5833333f},
                          Case{512, 384, 60, 0, 100, 612, 384, 0.0523341f, 0.0f},
                          Case{512, 384, 90, 0, 100, 612, 400, 0.0f, -0.0208333f},
                          Case{512, 384, 0, 90, 100, 540, 484, 0.0273438f, 0.0f}}) {
        MetadataNative::View3D view;
        view.Rotation = {c.turnX, c.turnY};
        view.Perspective = c.distance;
        const std::array<float, 2> at =
            Projected(FoodFactory2::CrossTransform({c.centreX, c.centreY}, view), c.x, c.y);
        // In this space x grows to the right and y upwards, both from -1 to 1 over 1024 by 768
        // points. The unturned case gives 320 / 512 - 1 = -0.375 and 1 - 160 / 384 = 0.5833.
        EXPECT_NEAR(at[0], c.screenX, 1e-5f) << c.turnX << " " << c.turnY;
        EXPECT_NEAR(at[1], c.screenY, 1e-5f) << c.turnX << " " << c.turnY;
    }
}

TEST_F(FarmTest, TheCrossTurnsOnScreenAndBurnsOutToTheBurningCross)
{
    Step(2);
    const int left = static_cast<int>(mill->x);
    // The sails reach above the building's picture, so the compared area starts 30 points higher
    // and is 128 + 30 = 158 high.
    const int top = static_cast<int>(mill->y) - 30;
    mill->crossLook->elapsed = 0.0f;
    const platform::PixelImage still = DrawFrame();
    mill->crossLook->elapsed = 0.15f;
    EXPECT_GT(Differing(still, DrawFrame(), left, top, 128, 158), 100) << "the sails moved";
    // Back to the pose of the first frame, so that turning cannot account for the difference and
    // burning must.
    mill->crossLook->elapsed = 0.0f;
    mill->burnt = true;
    EXPECT_GT(Differing(still, DrawFrame(), left, top, 128, 158), 100) << "burning sails";
}

TEST_F(FarmTest, TheWindmillStartsWithTheShortSoundWhenABonusShortensTheStep)
{
    struct Case {
        float factor;
        const char* sound;
    };
    for (const Case& c :
         {Case{1.0f, "windmill_start_work"}, Case{2.0f, "windmill_start_work_short"}}) {
        Game::ProductionSpeedFactor = c.factor;
        const int before = Played(c.sound);
        mill->workProgress = -1.0f;
        mill->StartCollect();
        Game::Task& step = *CollectStep(mill, 0);
        // The step is started by hand without any walking, so it needs a worker put in first.
        step.unit = Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding)->workers.At(0);
        step.onStart.Invoke(Handle(step.ownIndex));
        EXPECT_EQ(Played(c.sound), before + 1) << c.factor;
        const bool shortened = c.factor > 1.0f;
        // The first instance is held in both cases, the second just when the factor shortens the
        // step.
        EXPECT_EQ(static_cast<bool>(mill->secondSoundInstance), shortened);
        EXPECT_EQ(static_cast<bool>(mill->firstSoundInstance), true);
        // CollectStep returns the first job aimed at the mill, so a job left over from this round
        // could be picked up in the next.
        mill->CancelAction();
    }
}

// Placements of level 2 by "Building" value.
class FactoryPlacementsTest : public leveltest::LevelFixture {};

TEST_F(FactoryPlacementsTest, PlacementsMakeTheirFactoryKinds)
{
    struct Case {
        int building;
        // A reference, because std::type_info cannot be copied.
        const std::type_info& made;
        bool broken;
    };
    // Values 20 and 23 give the same classes as 7 and 10 but broken, and 28 gives the class of 11
    // with testVariant set.
    const Case cases[] = {
        {7, typeid(Game::FoodFactory), false},   {8, typeid(Game::WoodFactory), false},
        {9, typeid(Game::StoneFactory), false},  {10, typeid(Game::FoodFactory2), false},
        {11, typeid(Game::WoodFactory2), false}, {12, typeid(Game::StoneFactory2), false},
        {20, typeid(Game::FoodFactory), true},   {23, typeid(Game::FoodFactory2), true},
        {28, typeid(Game::WoodFactory2), false}};
    std::string placements;
    int x = 0;
    for (const Case& c : cases) {
        placements += R"(<editor name="Objects\BuildingPlace" type="3" y="400" x=")" +
                      std::to_string(x) + R"(" building=")" + std::to_string(c.building) + "\"/>";
        x += 100;
    }
    WriteLevel(2, placements);
    LoadLevel(2);
    const std::vector<Game::Factory*> made = ObjectsOf<Game::Factory>();
    ASSERT_EQ(made.size(), std::size(cases));
    // Pairs objects with cases by position, which needs the level to list its factories in the
    // order of the placements.
    for (size_t i = 0; i < made.size(); ++i) {
        // Dereferencing makes typeid report the object's real class instead of the Factory base.
        EXPECT_EQ(typeid(*made[i]), cases[i].made) << cases[i].building;
        EXPECT_EQ(made[i]->broken, cases[i].broken) << cases[i].building;
        EXPECT_TRUE(made[i]->IsIdle());
    }
    EXPECT_EQ(ObjectsOf<Game::WoodFactory2>().at(0)->testVariant, false);
    EXPECT_EQ(ObjectsOf<Game::WoodFactory2>().at(1)->testVariant, true);
}

} // namespace
} // namespace buildingtest
