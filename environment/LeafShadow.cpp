/*
 * Draws a set of numbered shadow pictures that drift around their base positions and pulse in
 * strength, all driven by one clock, swayTime. Init fills images and offsets in step, so that one
 * index serves both; Update moves the clock, and Draw works out positions and alpha from it
 * without storing them.
 */
#include "environment/LeafShadow.h"

#include "flow/Level.h"

#include <cmath>
#include <exception>

namespace Game {

namespace {

constexpr float kLeafShadowLeft = -171.0f;

// The folder's picture, or null when it has none of that name.
HandleOf<Animation> OptionalPicture(const String& path)
{
    try {
        return NewAnimation(path);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

LeafShadow::LeafShadow(const String& path)
{
    Init(path);
}

LeafShadow::~LeafShadow()
{
    offsets.Clear();
    images.Clear();
}

void LeafShadow::Init(const String& path)
{
    images.SetGrowBy(16);
    offsets.SetGrowBy(16);
    String folder = path;
    if (folder.Length() == 0 || folder.Chars()[folder.Length() - 1] != '\\') {
        folder = folder + String("\\");
    }
    for (int32_t i = 0;; ++i) {
        HandleOf<Animation> picture = OptionalPicture(folder + String::FromInt(i));
        if (picture.IsNull()) {
            break;
        }
        images.Add(picture);
        offsets.Add(FloatPoint{0.0f, 0.0f});
    }
    swayTime = 0.0f;
    layer = -2;
}

void LeafShadow::Update(float dt)
{
    const Level* level = Level::Current();
    const float clock = level != nullptr ? level->age : 0.0f;
    // The sine lets the clock's own rate wander between 0.25 and 0.5 per second. With no current
    // level the sine is 0 and the rate stays at 0.375.
    swayTime += (0.25f + 0.125f * (std::sin(2.0f * clock) + 1.0f)) * dt;
}

void LeafShadow::Draw(Renderer* renderer)
{
    const float t = swayTime;
    Color colour{255, 255, 255, 255};
    // Keeps the strength between 0.9 and 1.0, an alpha of 229 to 255.
    colour.a =
        static_cast<uint8_t>(static_cast<int32_t>((1.0f - (std::sin(t) + 1.0f) * 0.05f) * 255.0f));
    for (int32_t i = 0; i < images.Count(); ++i) {
        const auto phase = static_cast<float>(i);
        const FloatPoint& base = offsets.At(i);
        images.At(i)->Draw(renderer,
                           {base.x + kLeafShadowLeft + 9.0f * std::sin(phase + t),
                            base.y + 4.5f * std::sin(t - phase)},
                           colour);
    }
}

} // namespace Game
