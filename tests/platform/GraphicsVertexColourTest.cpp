#include "GraphicsFixture.h"

#include <cstring>
#include <vector>

namespace graphics_test {
namespace {

using namespace platform;

using GraphicsVertexColourTest = GraphicsFixture;

constexpr uint32_t kOpaqueBlack = 0xFF000000;

// Vertices of a square from the origin in strip order (top left, top right,
// bottom left, bottom right), black but for the bottom right corner.
std::vector<Vertex> QuadLitAtLastCorner(float size, uint32_t diffuse, uint32_t specular)
{
    std::vector<Vertex> quad = {{0, 0, 0, kOpaqueBlack, 0, 0, 0, 0, 0},
                                {size, 0, 0, kOpaqueBlack, 0, 0, 0, 0, 0},
                                {0, size, 0, kOpaqueBlack, 0, 0, 0, 0, 0},
                                {size, size, 0, diffuse, specular, 0, 0, 0, 0}};
    return quad;
}

std::shared_ptr<VertexBuffer> FilledBuffer(GraphicsDevice& device,
                                           const std::vector<Vertex>& vertices)
{
    const auto bytes = uint32_t(vertices.size() * sizeof(Vertex));
    auto buffer = device.CreateVertexBuffer(bytes, Usage::Dynamic | Usage::WriteOnly, kVertexFvf,
                                            Pool::Default);
    void* bits = buffer != nullptr ? buffer->Lock(0, 0, LockFlags::Discard) : nullptr;
    if (bits != nullptr) {
        std::memcpy(bits, vertices.data(), bytes);
        buffer->Unlock();
    }
    return buffer;
}

TEST_F(GraphicsVertexColourTest, OneCornerOfTheDrawnRangeMakesTheColoursVary)
{
    // Only the last vertex drawn differs, and the vertices before the range
    // drawn are all alike: the colour still runs from it across the second
    // triangle (weight u + v - 1 of the corner at the pixel centre).
    struct Case {
        const char* name;
        uint32_t diffuse;
        uint32_t specular;
        bool indexed;
    };
    const Case cases[] = {
        {"diffuse, strip", 0xFFFFFFFF, 0, false},
        {"diffuse, indexed at a base vertex", 0xFFFFFFFF, 0, true},
        {"specular, strip", kOpaqueBlack, 0x00FFFFFF, false},
        {"specular, indexed at a base vertex", kOpaqueBlack, 0x00FFFFFF, true},
    };
    auto indices = device_->CreateIndexBuffer(12, Usage::WriteOnly, Format::Index16, Pool::Default);
    auto* index = static_cast<uint16_t*>(indices->Lock(0, 0, LockFlags::Discard));
    ASSERT_NE(index, nullptr);
    const uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
    std::memcpy(index, quad, sizeof quad);
    indices->Unlock();
    const float u = (24.5f / kSize) * 2.0f - 1.0f;
    const int expected = int(u * 255.0f + 0.5f);
    BeginPixelScene();
    ASSERT_TRUE(device_->SetRenderState(RenderState::SpecularEnable, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vertex> vertices(4, Vertex{0, 0, 0, 0xFFFFFFFF, 0, 0, 0, 0, 0});
        const std::vector<Vertex> lit = QuadLitAtLastCorner(float(kSize), c.diffuse, c.specular);
        vertices.insert(vertices.end(), lit.begin(), lit.end());
        auto buffer = FilledBuffer(*device_, vertices);
        ASSERT_NE(buffer, nullptr);
        device_->Clear(nullptr, ClearFlags::Target, kOpaqueBlack, 1.0f, 0);
        ASSERT_TRUE(device_->SetFVF(kVertexFvf));
        ASSERT_TRUE(device_->SetStreamSource(0, buffer.get(), 0, sizeof(Vertex)));
        ASSERT_TRUE(device_->SetIndices(indices.get()));
        ASSERT_TRUE(c.indexed
                        ? device_->DrawIndexedPrimitive(PrimitiveType::TriangleList, 4, 0, 4, 0, 2)
                        : device_->DrawPrimitive(PrimitiveType::TriangleStrip, 4, 2));
        const PixelImage image = Read();
        EXPECT_TRUE(Near(At(image, 24, 24), {expected, expected, expected, 255}, 2));
        EXPECT_TRUE(Near(At(image, 4, 4), {0, 0, 0, 255}, 0));
    }
    device_->EndScene();
}

TEST_F(GraphicsVertexColourTest, ATransformThatChangesWKeepsThePerspectiveDivide)
{
    // Vertices carry w in z; the left edge has w 1, the right edge w 3, and
    // the diffuse colour runs from black to white. Interpolated in the
    // perspective, the colour at the pixel centre s of the way across is
    // (s / 3) / ((1 - s) + s / 3), not s.
    ASSERT_TRUE(device_->BeginScene());
    SetStageOps(0, TextureOp::SelectArg2, TextureOp::SelectArg2);
    Matrix projection;
    projection.m[0][0] = 2.0f / kSize;
    projection.m[1][1] = -2.0f / kSize;
    projection.m[2][0] = -1.0f;
    projection.m[2][1] = 1.0f;
    projection.m[2][2] = 0.5f;
    projection.m[2][3] = 1.0f;
    projection.m[3][3] = 0.0f;
    ASSERT_TRUE(device_->SetTransform(TransformState::Projection, projection));
    const float size = float(kSize);
    const float w = 3.0f;
    const std::vector<Vertex> quad = {
        {0, 0, 1, kOpaqueBlack, 0, 0, 0, 0, 0},
        {size * w, 0, w, 0xFFFFFFFF, 0, 0, 0, 0, 0},
        {0, size, 1, kOpaqueBlack, 0, 0, 0, 0, 0},
        {size * w, size * w, w, 0xFFFFFFFF, 0, 0, 0, 0, 0},
    };
    auto buffer = FilledBuffer(*device_, quad);
    ASSERT_NE(buffer, nullptr);
    device_->Clear(nullptr, ClearFlags::Target, 0xFF0000FF, 1.0f, 0);
    ASSERT_TRUE(device_->SetFVF(kVertexFvf));
    ASSERT_TRUE(device_->SetStreamSource(0, buffer.get(), 0, sizeof(Vertex)));
    ASSERT_TRUE(device_->DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2));
    device_->EndScene();
    const float s = 15.5f / kSize;
    const int expected = int(255.0f * (s / w) / ((1.0f - s) + s / w) + 0.5f);
    EXPECT_TRUE(Near(At(Read(), 15, 16), {expected, expected, expected, 255}, 2));
}

} // namespace
} // namespace graphics_test
