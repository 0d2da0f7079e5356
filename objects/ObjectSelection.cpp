/*
 * Draws the hover ring by blending four coloured pictures over each other. Update moves the wanted
 * colour's fade towards 1 and the others towards 0, and moves one shared glow by whether the owner
 * is hovered and the ring allowed; Draw multiplies the two into each picture's alpha. Ring
 * colours, fades and picture slots are numbered differently, so the two lookup tables must be kept
 * in step with the enums and the path list.
 */
#include "objects/ObjectSelection.h"

#include "framework/render/Math.h"

#include <algorithm>

namespace Game {

namespace {

constexpr const char* kRingPaths[] = {
    "data\\images\\objects\\select\\blue",       "data\\images\\objects\\select\\red",
    "data\\images\\objects\\select\\yellow",     "data\\images\\objects\\select\\green",
    "data\\images\\objects\\select\\big_blue",   "data\\images\\objects\\select\\big_red",
    "data\\images\\objects\\select\\big_yellow", "data\\images\\objects\\select\\big_green",
};
// Ring slot of each fade (red, blue, green, yellow); big rings are 4 further.
constexpr int32_t kRingOfFade[] = {1, 0, 3, 2};
// Fade of each ring colour (green, yellow, red, blue).
constexpr ObjectSelection::Fade kFadeOfColour[] = {
    ObjectSelection::GreenFade, ObjectSelection::YellowFade, ObjectSelection::RedFade,
    ObjectSelection::BlueFade};
// Drawn in this order.
constexpr ObjectSelection::Fade kPasses[] = {ObjectSelection::RedFade, ObjectSelection::GreenFade,
                                             ObjectSelection::BlueFade,
                                             ObjectSelection::YellowFade};
constexpr float kRingFadeRate = 5.0f;
constexpr float kPulseRate = 5.0f;

// At 5 per second a full fade takes 0.2 seconds; a dt of 0.1 moves it by 0.5, and the clamp
// absorbs any overshoot.
float Step(float value, bool rising, float dt)
{
    return std::clamp(value + (rising ? kRingFadeRate * dt : -kRingFadeRate * dt), 0.0f, 1.0f);
}

} // namespace

ObjectSelection::ObjectSelection()
{
    typeDescriptor = &ownDescriptor;
    for (size_t i = 0; i < rings.size(); ++i) {
        rings[i] = NewAnimation(kRingPaths[i]);
    }
}

// MapObject::Update rewrites hoverHighlight each frame, so the ring follows what can be picked in
// the current mode.
bool ObjectSelection::Shows() const
{
    const GameObject* target = ObjectOf(owner);
    return target != nullptr && target->isHovered && target->hoverHighlight && hoverGlow &&
           !suppressed;
}

void ObjectSelection::Update(float dt)
{
    ringTime += dt;
    // Clamped because the colour indexes a table of four.
    const int32_t wanted = kFadeOfColour[std::clamp(ringColour, 0, 3)];
    for (int32_t i = 0; i < static_cast<int32_t>(colourFades.size()); ++i) {
        colourFades[size_t(i)] = Step(colourFades[size_t(i)], i == wanted, dt);
    }
    glow = Step(glow, Shows(), dt);
}

Animation& ObjectSelection::Ring(Fade fade) const
{
    // GreenFade is 2, which maps to slot 3, or to slot 7 for the big ring.
    return *rings[size_t(kRingOfFade[fade] + (big ? 4 : 0))].Get();
}

FloatRect ObjectSelection::RingRect() const
{
    // The red picture's bounds serve for all colours, so the blended rings share one rectangle.
    // The owner must resolve here; Draw checks that first.
    const SpriteAnimation& reference = *Ring(RedFade).sprite.Get();
    const GameObject& target = *ObjectOf(owner);
    const ObjectEditor* type = target.typeDescriptor;
    const float size = type != nullptr ? type->SelectionSize : 1.0f;
    const float offsetX = type != nullptr ? static_cast<float>(type->SelectionX) : 0.0f;
    const float offsetY = type != nullptr ? static_cast<float>(type->SelectionY) : 0.0f;
    const FloatRect& bounds = reference.bounds;
    const float left = offsetX + target.x + target.w * 0.5f -
                       (bounds.width * 0.5f + bounds.x) * size + ringOffset.x;
    const float top = offsetY + target.y + target.h * 0.5f -
                      (bounds.height * 0.5f + bounds.y) * size + ringOffset.y;
    const float pulse = Math::Sin(ringTime * kPulseRate) * size * (big ? 5.0f : 2.5f);
    // The rectangle grows about its centre, twice as much across as down: a pulse of 2.5 moves
    // left by 2.5 and adds 5 to the width, but moves top by 1.25 and adds 2.5 to the height.
    return {left - pulse, top - pulse * 0.5f, bounds.width * size + 2.0f * pulse,
            bounds.height * size + pulse};
}

void ObjectSelection::Draw(Renderer* renderer)
{
    if (glow == 0.0f || ObjectOf(owner) == nullptr) {
        return;
    }
    const FloatRect rect = RingRect();
    for (Fade fade : kPasses) {
        Ring(fade).DrawStretched(renderer, rect, 0.0f, {0.0f, 0.0f},
                                 Color::White.WithAlpha(colourFades[size_t(fade)] * glow));
    }
}

} // namespace Game
