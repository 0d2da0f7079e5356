// The radial progress drawn on level 1 through the real device, read back in
// pixels: which part of the frame each fraction covers.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/RadialProgress.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

constexpr int kPieX = 500;
constexpr int kPieY = 300;
// The pop-up's background tile: 16 by 16 and opaque.
constexpr int kPieSize = 16;

class Pie : public Game::GameObject {
public:
    void Draw(Renderer* renderer) override
    {
        Game::DrawRadialProgress(*image, Color{255, 0, 255, 255}, renderer,
                                 {float(kPieX), float(kPieY)}, fraction);
    }

    HandleOf<Game::Animation> image = Game::NewAnimation("data\\images\\gui\\pop_up\\background");
    float fraction = 0.0f;
};

class RadialProgress : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        LoadLevel(1);
        pie = New<Pie>();
        pie->layer = 900;
        Game::GameScreen::Add(gGame->currentLevel, pie);
        Step();
    }

    // The pixels of the frame that the pie changed, row by row.
    std::vector<std::string> Covered(float fraction)
    {
        pie->fraction = 0.0f;
        const platform::PixelImage without = DrawFrame();
        pie->fraction = fraction;
        const platform::PixelImage with = DrawFrame();
        std::vector<std::string> rows;
        for (int y = 0; y < kPieSize; ++y) {
            std::string row;
            for (int x = 0; x < kPieSize; ++x) {
                const bool same =
                    leveltest::Near(leveltest::Pixel(with, kPieX + x, kPieY + y),
                                    leveltest::Pixel(without, kPieX + x, kPieY + y), 0);
                row += same ? '.' : '#';
            }
            rows.push_back(row);
        }
        return rows;
    }

    HandleOf<Pie> pie;
};

TEST_F(RadialProgress, HalfwayCoversExactlyTheRightHalf)
{
    const std::string half = std::string(kPieSize / 2, '.') + std::string(kPieSize / 2, '#');
    EXPECT_EQ(Covered(0.5f), std::vector<std::string>(kPieSize, half));
}

TEST_F(RadialProgress, TheEndsDrawNothingAndEverything)
{
    EXPECT_EQ(Covered(0.0f), std::vector<std::string>(kPieSize, std::string(kPieSize, '.')));
    EXPECT_EQ(Covered(1.0f), std::vector<std::string>(kPieSize, std::string(kPieSize, '#')));
}

TEST_F(RadialProgress, AQuarterEasesToLessThanAQuarterTurn)
{
    // 2 pi (sin(-pi/4) + 1) / 2 is about 0.92 rad: the pie stays in the top
    // right quarter and ends on the right edge above three o'clock. (The
    // strip along the leading radius lies inside the sweep; near the centre
    // it may reach a pixel or two past twelve o'clock.)
    const std::vector<std::string> rows = Covered(0.25f);
    for (int y = 0; y < kPieSize; ++y) {
        if (y < kPieSize / 4) {
            EXPECT_EQ(rows[y].substr(0, kPieSize / 2), std::string(kPieSize / 2, '.')) << y;
        }
        if (y > kPieSize / 2) {
            EXPECT_EQ(rows[y], std::string(kPieSize, '.')) << y;
        }
    }
    EXPECT_EQ(rows[0][kPieSize - 1], '#') << "the top right corner is swept";
    EXPECT_EQ(rows[kPieSize / 2 - 2][kPieSize - 1], '.') << "short of three o'clock";
}

} // namespace
} // namespace mapobjecttest
