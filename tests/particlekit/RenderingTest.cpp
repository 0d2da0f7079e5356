/*
 * Loads small effects, runs them with the clock and checks the quads that Render sends to the
 * recording device. Most effects have one still particle, so place, size and colour can be worked
 * out by hand. The usual order is Load, Start, RunTo, then Render; the last test leaves steps out
 * to see that nothing is drawn. Instances are declared after their file, so they are deleted
 * before it.
 */
#include "KitTest.h"

#include <numbers>

namespace kittest {
namespace {

using KitRendering = KitTest;

struct Corner {
    float x, y, u, v;
};

// Corners run from the picture's top left through top right and bottom right to bottom left.
// Places may be off by a thousandth, since they are computed; texture coordinates and the colour,
// one for all four corners, must match exactly.
void ExpectCorners(const RecordingDevice::Quad& quad, const Corner (&expected)[4], uint32_t argb)
{
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("corner " + std::to_string(i));
        EXPECT_NEAR(quad.corners[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(quad.corners[i].y, expected[i].y, 1e-3f);
        EXPECT_EQ(quad.corners[i].u, expected[i].u);
        EXPECT_EQ(quad.corners[i].v, expected[i].v);
        EXPECT_EQ(quad.corners[i].color, argb);
    }
}

// One still particle, born at the effect's first step, 10 points wide.
const std::string kStill = R"(<emission burst="1"/><life value="100"/>
                              <size><key value="10"/></size>)";

TEST_F(KitRendering, QuadsCarryTextureBlendColourAndPlace)
{
    temp.Write("glow.tga", TgaBytes(1, 1, {255, 255, 255, 255}));
    const FilePtr file = Load(Pyro(R"(<emitter image="glow.tga" blend="additive">)" + kStill +
                                   R"(<colour><key value="#ff8000"/></colour>
                                      <alpha><key value="0.5"/></alpha></emitter>
                                      <emitter image="dot.tga">)" +
                                   kStill + "</emitter>"));
    const InstancePtr instance = Start(file);
    ASSERT_NE(instance, nullptr);
    Clock clock(*instance, 100, 50);
    // A single step of 0.05 s is enough for the burst.
    clock.RunTo(0.05f, 1);
    // Red, green, blue, alpha. It is set after the particles were born, so the kit has to apply it
    // when drawing.
    instance->SetColor(1, 0.5f, 1, 0.5f);
    instance->Render();

    // One particle from each emitter, drawn in file order: glow first, then dot.
    ASSERT_EQ(device.quads.size(), 2u);
    ASSERT_EQ(device.textures.size(), 2u);
    const RecordingDevice::Quad& glow = device.quads[0];
    EXPECT_EQ(glow.texture, device.textures[0]);
    EXPECT_EQ(glow.blendSource, pg::kBlendSrcAlpha);
    EXPECT_EQ(glow.blendDestination, pg::kBlendOne);
    // Alpha 0.5 × 0.5, red 1 × 1, green 0.5 × 0.5, blue 0.
    ExpectCorners(glow, {{95, 45, 0, 0}, {105, 45, 1, 0}, {105, 55, 1, 1}, {95, 55, 0, 1}},
                  0x40FF4000u);
    const RecordingDevice::Quad& dot = device.quads[1];
    EXPECT_EQ(dot.texture, device.textures[1]);
    EXPECT_EQ(dot.blendSource, pg::kBlendSrcAlpha);
    // With no blend given, the emitter uses ordinary alpha blending.
    EXPECT_EQ(dot.blendDestination, pg::kBlendInvSrcAlpha);
    // This emitter has no colour or alpha keys, so its white shows the instance's colour alone:
    // 0.5 becomes 0x80 and 1 becomes 0xFF.
    EXPECT_EQ(dot.corners[0].color, 0x80FF80FFu);
}

TEST_F(KitRendering, TransformAndRotationPlaceTheCorners)
{
    const FilePtr file = Load(Pyro(R"(<emitter image="dot.tga">)" + kStill +
                                   R"(<rotation angle="1.5707964"/></emitter>)"));
    const InstancePtr instance = Start(file);
    ASSERT_NE(instance, nullptr);
    Clock clock(*instance, 10, 20);
    clock.RunTo(0.05f, 1);
    // Scale x by 2 and y by 3, then move by (5, -5).
    const float matrix[12] = {2, 0, 0, 5, 0, 3, 0, -5, 0, 0, 1, 0};
    // Three rows of four, the move in the last column: x becomes 2x + 5 and y becomes 3y - 5. The
    // turn must come before the scaling, which leaves the quad 20 wide and 30 high.
    instance->SetTransform(matrix);
    instance->Render();

    ASSERT_EQ(device.quads.size(), 1u);
    // A quarter turn clockwise on the screen takes the top-left corner to the
    // top-right: (15, 15), then (35, 40).
    ExpectCorners(device.quads[0], {{35, 40, 0, 0}, {35, 70, 1, 0}, {15, 70, 1, 1}, {15, 40, 0, 1}},
                  0xFFFFFFFFu);
}

TEST_F(KitRendering, KeysFollowTheParticlesLife)
{
    // The size keys are given last one first, so the kit has to order them by t. The alpha keys
    // end at 0.5, and their last value must hold from there on.
    const FilePtr file = Load(Pyro(R"(<emitter image="dot.tga">
        <emission burst="1"/><life value="2"/>
        <size><key t="1" value="30"/><key t="0" value="10"/></size>
        <colour><key t="0" value="#000000"/><key t="1" value="#ffffff"/></colour>
        <alpha><key t="0" value="0"/><key t="0.5" value="1"/></alpha></emitter>)"));
    const InstancePtr instance = Start(file);
    ASSERT_NE(instance, nullptr);
    Clock clock(*instance);
    struct Expected {
        float time, size;
        uint32_t argb;
    };
    // With a life of 2 s, 0.5 s is a quarter: size 10 + 20 × 0.25 = 15, grey 0.25 × 255 = 0x40,
    // alpha halfway to its key at 0.5, so 0x80. At 1.5 s it is three quarters: size 25, grey 0xBF,
    // alpha full.
    for (const Expected& e : {Expected{0.5f, 15, 0x80404040u}, Expected{1.5f, 25, 0xFFBFBFBFu}}) {
        clock.RunTo(e.time, 10);
        // The same particle is drawn in both rounds, so the first round's quad must go before
        // counting.
        device.quads.clear();
        instance->Render();
        ASSERT_EQ(device.quads.size(), 1u);
        EXPECT_NEAR(device.quads[0].corners[1].x - device.quads[0].corners[0].x, e.size, 1e-3f);
        EXPECT_EQ(device.quads[0].corners[0].color, e.argb) << "at " << e.time;
    }
}

TEST_F(KitRendering, ManyParticlesTakeSeveralBuffersFull)
{
    const FilePtr file = Load(Pyro(R"(<emitter image="dot.tga" max="1200">
        <emission burst="1200"/><life value="10"/></emitter>)"));
    const InstancePtr instance = Start(file);
    ASSERT_NE(instance, nullptr);
    Clock clock(*instance);
    clock.RunTo(0.05f, 1);
    instance->Render();
    // A buffer takes 512 quads, so 1200 need two full ones and 176 in a third.
    EXPECT_EQ(device.quadsPerCall, (std::vector<int>{512, 512, 176}));
    EXPECT_EQ(device.quads.size(), 1200u);
}

TEST_F(KitRendering, NothingIsDrawnWithoutTexturesOrDevice)
{
    const FilePtr file = Load(Pyro(R"(<emitter image="dot.tga">)" + kStill + "</emitter>"));
    ASSERT_NE(file, nullptr);
    // Made directly, because Start would prepare the file first.
    const InstancePtr instance(file->CreateInstance(0));
    Clock clock(*instance);
    clock.RunTo(0.05f, 1);
    instance->Render();
    // The particle exists by now, since stepping needs no textures; only the drawing must be left
    // out.
    EXPECT_TRUE(device.quads.empty()) << "not prepared";

    file->Prepare();
    library->SetDevice(nullptr, 0);
    instance->Render();
    EXPECT_TRUE(device.quads.empty()) << "no device";

    // Giving the device back is enough to draw again: the particle has lived on, and the test
    // calls no second Prepare.
    library->SetDevice(&device, 0);
    instance->Render();
    EXPECT_EQ(device.quads.size(), 1u);
    file->Unload();
}

} // namespace
} // namespace kittest
