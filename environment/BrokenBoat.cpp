/*
 * Draws a hull and its debris at one placed point, each shifted up and down by a sine of the
 * shared clock bobTime. Update only advances that clock; the offsets are worked out afresh in
 * Draw, so the placed position and the bounds do not bob.
 */
#include "environment/BrokenBoat.h"

#include "framework/render/Math.h"

#include <cmath>

namespace Game {

namespace {

constexpr const char* kBrokenBoatHull = "data\\images\\levels\\level_-3\\boat";
constexpr const char* kBrokenBoatDebris[] = {
    "data\\images\\levels\\level_-3\\stuff_0",
    "data\\images\\levels\\level_-3\\stuff_1",
    "data\\images\\levels\\level_-3\\stuff_2",
    "data\\images\\levels\\level_-3\\stuff_3",
};
// The hull floats between the second and the third piece.
constexpr int32_t kPiecesUnderHull = 2;
constexpr Color kBrokenBoatWhite{255, 255, 255, 255};

} // namespace

BrokenBoat::BrokenBoat()
{
    Init();
}

BrokenBoat::~BrokenBoat()
{
    debris.Clear();
    boat.Release();
}

void BrokenBoat::Init()
{
    debris.SetGrowBy(16);
    boat = NewAnimation(kBrokenBoatHull);
    for (const char* path : kBrokenBoatDebris) {
        debris.Add(NewAnimation(path));
    }
    bobTime = 0.0f;
}

void BrokenBoat::Update(float dt)
{
    bobTime += dt;
}

void BrokenBoat::UpdateBounds()
{
    FitToSprite(PlacedPosition(), boat.Get());
}

void BrokenBoat::Draw(Renderer* renderer)
{
    const float t = bobTime;
    const FloatPoint placed = PlacedPosition();
    for (int32_t i = 0; i < debris.Count(); ++i) {
        // Each piece runs 60 degrees ahead of the one before: at time 0 piece 0 has no offset and
        // piece 1 has about 1.3.
        const float bob = 1.5f * std::sin(static_cast<float>(i) * Math::Pi / 3.0f + 2.0f * t);
        debris.At(i)->Draw(renderer, {placed.x, placed.y + bob}, kBrokenBoatWhite);
        // Drawn right after piece 1, so pieces 2 and 3 lie over the hull.
        if (i + 1 == kPiecesUnderHull) {
            const float hullBob = 0.25f * std::sin(2.0f * t + Math::Pi / 2.0f);
            boat->Draw(renderer, {placed.x, placed.y + hullBob}, kBrokenBoatWhite);
        }
    }
}

} // namespace Game
