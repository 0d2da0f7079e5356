// The decorated window frame of the briefing and the menus: its draws in
// order, placed in whole points but the lights, and drawn on the device.
#include "../gui/GuiTest.h"

#include "engine/graphics/BlendState.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "screens/WindowFrame.h"

#include <gtest/gtest.h>

namespace {

using Game::FramePiece;

class WindowFrameTest : public guitest::GuiTest {
protected:
    // The pieces are loaded after the base fixture is set up, afresh for each test.
    void SetUp() override
    {
        GuiTest::SetUp();
        pieces.Load();
    }

    // Expected draws are compared by the raw pointers held here, so the pieces must outlive the
    // draws.
    Game::WindowFramePieces pieces;
};

TEST_F(WindowFrameTest, LightsComeFirstAndAreTheOnlyPiecesNotRoundedToWholePoints)
{
    // Every half point of the rectangle rounds down; the lights keep it.
    const FloatRect page{100.5f, 50.5f, 301.0f, 201.0f};
    const std::array<FramePiece, 29> draws = Game::WindowFrameDraws(pieces, page);
    for (int i = 0; i < Game::kWindowFrameLightCount; ++i) {
        EXPECT_TRUE(draws[i].piece == pieces.cornerLight.Get() ||
                    draws[i].piece == pieces.borderLight.Get())
            << i;
    }
    // The index is a place in the drawing order, so adding or moving a draw shifts the entries
    // after it.
    struct Case {
        int index;
        FramePiece expected;
    };
    const FloatPoint bottomLeft{0, 1};
    const FloatPoint centre{0.5f, 0.5f};
    const FloatPoint topLeft{0, 0};
    // From the corner at 100.5, 50.5 the light sits 15 right and 15 up, at 115.5, 35.5, with its
    // halves kept. The background starts from the rounded 100, 50, at 118, 70, and is 36 narrower
    // and 40 lower than the page. Entries 17 and 18 use one picture for both top corners,
    // differing only in x and the last flag.
    const Case cases[] = {
        {0, {pieces.cornerLight.Get(), {115.5f, 35.5f, 31, 31}, -Math::HalfPi, bottomLeft}},
        {8, {pieces.shadowCorner.Get(), {102, 52, 16, 18}, -Math::HalfPi, centre}},
        {16, {pieces.background.Get(), {118, 70, 265, 161}, 0, topLeft}},
        {17, {pieces.cornerTop.Get(), {100, 50, 0, 0}, 0, {}, false, false}},
        {18, {pieces.cornerTop.Get(), {361, 50, 0, 0}, 0, {}, false, true}},
        {23, {pieces.sideWeave.Get(), {92, 131, 0, 0}, 0, {}, false, false}},
        {28, {pieces.sideBot.Get(), {389, 173, 12, 48}, 0, {}, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(draws[c.index], c.expected) << c.index;
    }
}

TEST_F(WindowFrameTest, TheLightsReachPastTheFrameAndTheDefaultBlendStaysSelected)
{
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        // Another blend state is selected beforehand, so the null check proves that drawing the
        // frame resets it.
        r.SetBlendState(&BlendState::Additive);
        Game::DrawWindowFrame(&r, pieces, {100, 100, 300, 200});
        EXPECT_EQ(r.GetBlendState(), nullptr);
    });
    // The rectangle spans 100 to 400 across and 100 to 300 down. Its centre is white, and so is
    // 90, 90, ten points outside the corner, while 250, 60, forty above the top edge, stays black.
    ExpectPixels(frame, {{250, 200, {255, 255, 255}},
                         {90, 90, {255, 255, 255}},
                         {600, 600, {0, 0, 0}},
                         {250, 60, {0, 0, 0}}});
}

} // namespace
