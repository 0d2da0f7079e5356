// Prints in the snow on level 1: how one is drawn and fades, and where a
// walking settler leaves them.
#include "../../objects/MapObjectLevel.h"

#include "flow/ShadowMap.h"
#include "framework/media/Resources.h"
#include "objects/Animation.h"
#include "units/people/FootPrint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace mapobjecttest {
namespace {

constexpr float kPrintFrame = 0.017f;
constexpr uint8_t kGroundKind = 1;
constexpr uint8_t kSnowKind = 4;
// The print's ink, as the demo pictures draw it.
const leveltest::Rgb kInk = {0x3c, 0x4a, 0x5e};

class FootPrintTest : public MapObjectLevel {
protected:
    // The sprite of a print image.
    static const SpriteAnimation* PrintImage(const char* facing, const char* foot)
    {
        return Resources::GetSpriteAnimation(String("data\\images\\particles\\footprints\\") +
                                             String(facing) + String("\\") + String(foot))
            .Get();
    }
};

TEST_F(FootPrintTest, APrintShowsAtFourFifthsOpacityShrunkAboutItsPivotAndLeavesAfterFourSeconds)
{
    // The morning fog drifts at random over the snow.
    for (Game::ShadowMap* fog : ObjectsOf<Game::ShadowMap>()) {
        Game::GameScreen::Remove(gGame->currentLevel, Handle(fog->ownIndex));
    }
    Step();
    const int px = 850;
    const int py = 190;
    const platform::PixelImage before = DrawFrame();
    // The middle of the south print's sole, (2.5, 2) from the position,
    // lands at 40 + 0.85 x (2.5 - 40, 2 - 40) when shrunk about (40, 40).
    const leveltest::Rgb ground = leveltest::Pixel(before, px + 8, py + 7);
    ASSERT_GT(std::abs(ground.r - kInk.r) + std::abs(ground.b - kInk.b), 150)
        << "the snow there must differ from the ink";
    HandleOf<Game::FootPrint> print =
        New<Game::FootPrint>(5, FloatPoint{float(px), float(py)}, FloatPoint{40.0f, 40.0f});
    ASSERT_EQ(ObjectsOf<Game::FootPrint>().size(), 1u) << "it joins the level itself";
    print->readyToDraw = true;
    const platform::PixelImage frame = DrawFrame();
    const auto blend = [](int ink, int back) { return back + (ink - back) * 204 / 255; };
    const leveltest::Rgb expected = {blend(kInk.r, ground.r), blend(kInk.g, ground.g),
                                     blend(kInk.b, ground.b)};
    const leveltest::Rgb shown = leveltest::Pixel(frame, px + 8, py + 7);
    EXPECT_TRUE(leveltest::Near(shown, expected, 3))
        << shown.r << "," << shown.g << "," << shown.b << " over " << ground.r << "," << ground.g
        << "," << ground.b;
    EXPECT_TRUE(leveltest::Near(leveltest::Pixel(frame, px + 2, py + 1),
                                leveltest::Pixel(before, px + 2, py + 1), 2))
        << "the unshrunk place stays bare";

    // 0.25 a second in steps of 17 ms: above 0 after 235 steps, 0 at 236.
    Step(235);
    EXPECT_GT(print->opacity, 0.0f);
    EXPECT_EQ(ObjectsOf<Game::FootPrint>().size(), 1u);
    Step();
    EXPECT_EQ(print->opacity, 0.0f);
    EXPECT_TRUE(ObjectsOf<Game::FootPrint>().empty());
}

TEST_F(FootPrintTest, TheWestHalfMirrorsTheEastImages)
{
    struct Case {
        int32_t kind;
        const char* facing;
        const char* foot;
        bool mirrored;
    };
    const Case cases[] = {
        {1, "n", "008", false},  {-2, "ne", "002", false}, {5, "s", "008", false},
        {-6, "se", "002", true}, {7, "e", "008", true},    {-8, "ne", "002", true},
    };
    for (const Case& c : cases) {
        HandleOf<Game::FootPrint> print = New<Game::FootPrint>(c.kind, FloatPoint{}, FloatPoint{});
        EXPECT_EQ(print->sprite->sprite.Get(), PrintImage(c.facing, c.foot)) << c.kind;
        EXPECT_EQ(print->sprite->mirrorX, c.mirrored) << c.kind;
        EXPECT_EQ(print->layer, -1);
    }
}

// A settler walking west from (700, 300) towards a far target, for 100 frames.
class FootPrintWalk : public FootPrintTest {
protected:
    void SetUp() override
    {
        FootPrintTest::SetUp();
        OpenWalkMap();
        unit = New<Game::Worker>();
        unit->SetPosition({700.0f, 300.0f});
        unit->outside = true;
        Game::GameScreen::Add(gGame->currentLevel, unit);
    }
    void TearDown() override
    {
        unit = {}; // its effects go before the particle library does
        FootPrintTest::TearDown();
    }

    struct Left {
        int frame;
        const SpriteAnimation* image;
        bool mirrored;
        bool atUnit;
    };

    // Each print as it appeared: the walk frame, its image and whether it
    // lies at the unit's position.
    std::vector<Left> Walk()
    {
        HandleOf<Clickable> far = Put<Clickable>({100.0f, 300.0f, 10.0f, 10.0f});
        unit->NewTask();
        unit->AddStep(far);
        unit->SubmitTask();
        std::vector<Left> left;
        for (int i = 0; i < 100; ++i) {
            const size_t before = ObjectsOf<Game::FootPrint>().size();
            unit->Update(kPrintFrame);
            const std::vector<Game::FootPrint*> prints = ObjectsOf<Game::FootPrint>();
            if (prints.size() > before) {
                const Game::FootPrint& print = *prints.back();
                left.push_back({unit->animationSet->Slot(unit->direction)->frame,
                                print.sprite->sprite.Get(), print.sprite->mirrorX,
                                print.x == unit->x && print.y == unit->y});
            }
        }
        return left;
    }

    HandleOf<Game::Worker> unit;
};

TEST_F(FootPrintWalk, OnSnowEachWalkCycleLeavesBothFeetOfTheMirroredEastImages)
{
    PaintMap(kSnowKind);
    const std::vector<Left> left = Walk();
    EXPECT_EQ(unit->direction, 6);
    // 100 frames of 17 ms over a cycle of 8 x 0.05 s: four cycles and more.
    ASSERT_GE(left.size(), 8u);
    for (size_t i = 0; i < left.size(); ++i) {
        const bool first = left[i].frame == 1;
        EXPECT_EQ(left[i].frame, i % 2 == 0 ? left[0].frame : 7 - left[0].frame) << i;
        EXPECT_TRUE(left[i].frame == 1 || left[i].frame == 6) << i;
        EXPECT_EQ(left[i].image, PrintImage("e", first ? "008" : "002")) << i;
        EXPECT_TRUE(left[i].mirrored) << i;
        EXPECT_TRUE(left[i].atUnit) << i;
    }
}

TEST_F(FootPrintWalk, NoPrintsOffSnowOrWhileWorkingInPlace)
{
    PaintMap(kGroundKind);
    EXPECT_TRUE(Walk().empty());
    unit->ClearRunQueue();

    // The work animation passes frames 1 and 6 too, but the step walks nowhere.
    PaintMap(kSnowKind);
    unit->NewTask();
    unit->AddStep(String("build"), false, 2.0f);
    unit->SubmitTask();
    for (int i = 0; i < 60; ++i) {
        unit->Update(kPrintFrame);
    }
    EXPECT_EQ(HandleOf<Game::Task>(unit->currentStep)->action, String("build"));
    EXPECT_TRUE(ObjectsOf<Game::FootPrint>().empty());
}

} // namespace
} // namespace mapobjecttest
