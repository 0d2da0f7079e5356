#include "objects/RadialProgress.h"

#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "objects/Animation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Game {

namespace {

constexpr float kEdgeTolerance = 0.00001f;
constexpr float kStripWidth = 3.0f;
// Radians over which the strip grows at the start and shrinks before the end.
constexpr float kStripRamp = 0.2f;
constexpr int32_t kPieTriangles = 5;
constexpr int32_t kPieVertices = 3 * kPieTriangles + 6;

// A point in the frame's unit square, 0..1 across and down.
struct PiePoint {
    float x;
    float y;
};

constexpr PiePoint kPieCentre{0.5f, 0.5f};
// The outer edges clockwise from the top middle and back there.
constexpr std::array<PiePoint, kPieTriangles + 1> kPieCorners{
    {{0.5f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}}};

// The five triangles round the centre; the strip's six places follow.
constexpr std::array<PiePoint, kPieVertices> BuildPieTable()
{
    std::array<PiePoint, kPieVertices> table{};
    for (size_t k = 0; k < kPieTriangles; ++k) {
        table[3 * k] = kPieCentre;
        table[3 * k + 1] = kPieCorners[k];
        table[3 * k + 2] = kPieCorners[k + 1];
    }
    return table;
}

constexpr std::array<PiePoint, kPieVertices> kPieTable = BuildPieTable();

float SweepOf(float fraction)
{
    if (fraction >= 1.0f) {
        return Math::TwoPi;
    }
    return Math::TwoPi * (Math::Sin(Math::Pi * fraction - Math::HalfPi) + 1.0f) / 2.0f;
}

float PieCross(PiePoint a, PiePoint b)
{
    return a.x * b.y - a.y * b.x;
}

// Where the ray from the centre at the angle (clockwise from straight up)
// crosses the edge from a to b, within the tolerance at either end.
bool CutPieEdge(PiePoint a, PiePoint b, float angle, PiePoint& cut)
{
    const PiePoint ray{Math::Sin(angle), -Math::Cos(angle)};
    const PiePoint edge{b.x - a.x, b.y - a.y};
    const float denominator = PieCross(ray, edge);
    if (denominator == 0.0f) {
        return false;
    }
    const PiePoint fromCentre{a.x - kPieCentre.x, a.y - kPieCentre.y};
    const float along = PieCross(fromCentre, edge) / denominator;
    const float share = PieCross(fromCentre, ray) / denominator;
    if (along < 0.0f || share < -kEdgeTolerance || share > 1.0f + kEdgeTolerance) {
        return false;
    }
    cut = {a.x + share * edge.x, a.y + share * edge.y};
    return true;
}

// The number of the edge the ray ends on (1 to 5), 0 for none.
int32_t HitPieEdge(float angle, PiePoint& cut)
{
    for (int32_t k = 1; k <= kPieTriangles; ++k) {
        const bool tried = k == kPieTriangles || angle < static_cast<float>(k) * Math::HalfPi;
        if (tried && CutPieEdge(kPieCorners[size_t(k - 1)], kPieCorners[size_t(k)], angle, cut)) {
            return k;
        }
    }
    return 0;
}

} // namespace

void DrawRadialProgress(Animation& image, Color colour, Renderer* renderer,
                        const FloatPoint& position, float fraction)
{
    if (fraction <= 0.0f || !image.sprite) {
        return;
    }
    const float angle = SweepOf(fraction);
    PiePoint cut{};
    const int32_t edges = HitPieEdge(angle, cut);
    if (edges == 0) {
        return;
    }
    image.UpdateFrame();
    AnimationSprite& frame = image.sprite->frames.At(image.frame).At(0);
    const SpriteImage picture = image.sprite->GetSpriteImage(frame);
    std::array<PiePoint, kPieVertices> points = kPieTable;
    const size_t drawn = 3 * size_t(edges);
    points[drawn - 1] = cut;
    // The strip lies along the leading radius, inside the sweep, so that the
    // pie never reaches past its angle.
    const float ramp = std::min({1.0f, angle / kStripRamp, (Math::TwoPi - angle) / kStripRamp});
    const float width = kStripWidth * std::max(ramp, 0.0f) / std::min(frame.width, frame.height);
    const PiePoint side{-Math::Cos(angle) * width, -Math::Sin(angle) * width};
    const PiePoint cutSide{cut.x + side.x, cut.y + side.y};
    const PiePoint centreSide{kPieCentre.x + side.x, kPieCentre.y + side.y};
    const std::array<PiePoint, 6> strip{kPieCentre, cut, cutSide, kPieCentre, cutSide, centreSide};
    std::copy(strip.begin(), strip.end(), points.begin() + static_cast<std::ptrdiff_t>(drawn));
    std::array<RenderVertex, kPieVertices> vertices{};
    const FloatRect& source = picture.source;
    for (size_t i = 0; i < drawn + strip.size(); ++i) {
        vertices[i] = {position.x + frame.x + points[i].x * frame.width,
                       position.y + frame.y + points[i].y * frame.height, colour,
                       source.x + points[i].x * source.width,
                       source.y + points[i].y * source.height};
    }
    renderer->SetTexture(picture.image);
    renderer->AddTriangles(vertices.data(), static_cast<int32_t>(drawn + strip.size()));
}

} // namespace Game
