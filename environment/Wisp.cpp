/*
 * Moves one light along a spiral computed from a single phase and draws it with a tail.
 * SyncWithOwner copies what the orbit needs from the group, so the other methods work on those
 * copies and not on the group itself. Update advances the phase and eases visibility towards shown
 * or hidden; Draw calls OrbitAt again with small offsets to place the tail, so no past positions
 * are stored.
 */
#include "environment/Wisp.h"

#include "engine/graphics/BlendState.h"
#include "environment/Wisps.h"
#include "framework/render/FloatToInt.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

float WispEaseInOutSine(float p)
{
    return (std::sin(p * Math::Pi - Math::HalfPi) + 1.0f) * 0.5f;
}

uint8_t WispAlpha(float share)
{
    // The share has to lie within 0..1 to fit a byte; 0.5 gives 127.
    return static_cast<uint8_t>(TruncateToInt(share * 255.0f));
}

} // namespace

Wisp::Wisp(const Handle& group)
{
    Init(group);
}

Wisp::~Wisp()
{
    shapeImage.Release();
    animation.Release();
}

void Wisp::Init(const Handle& group)
{
    animation = NewAnimation(kImage);
    // Draw shows nothing at a phase below zero. A start of at least 1000 keeps a wisp turning
    // backwards at 2.5 a second above that for 400 seconds or more.
    orbitPhase = Random::Float(0.0f, 1000.0f) + 1000.0f;
    orbitSpeed = Random::Float(1.5f, 2.5f);
    const uint32_t s = Random::Step();
    // Five chances in eleven of turning the other way.
    if ((s ^ (s >> 15)) % 11 > 5) {
        orbitSpeed = -orbitSpeed;
    }
    visibility = 0.0f;
    inFront = false;
    SyncWithOwner(group);
    layer = 35;
}

void Wisp::SyncWithOwner(const Handle& group)
{
    const Wisps* owner = ObjectAs<Wisps>(group);
    // A handle to anything but a wisps group leaves the earlier copies in place.
    if (owner == nullptr) {
        return;
    }
    ownerX = owner->x;
    ownerY = owner->y;
    const ObjectEditor* type = owner->typeDescriptor;
    // The hot spot is a share of the group's size: 0.5 of a width of 100 gives 50.
    hotX = type != nullptr ? type->HotSpotX * owner->w : 0.0f;
    hotY = type != nullptr ? type->HotSpotY * owner->h : 0.0f;
    ownerFade = owner->fade;
    shapeImage = owner->shapeImage;
    firstPoint = owner->firstPoint;
    secondPoint = owner->secondPoint;
}

Wisp::OrbitPoint Wisp::OrbitAt(float offset)
{
    const float b = orbitPhase + offset;
    // g is the share of the cycle done. Phase 1010 gives 0.5: radius 20, height offset -10 and a
    // drift halfway from secondPoint to firstPoint.
    const float g = std::fmod(b, kCycle) / kCycle;
    const float radius = 30.0f - 20.0f * g;
    const float drift = static_cast<float>(firstPoint - secondPoint) * g + secondPoint;
    OrbitPoint point;
    point.at.x = std::sin(b) * radius + hotX + static_cast<float>(TruncateToInt(drift));
    // Halving the cosine flattens the circle into an ellipse. A negative h is the far half, the
    // only one the shape can hide.
    const float h = std::cos(b) * radius * -0.5f;
    point.at.y = static_cast<float>(TruncateToInt(30.0f - 80.0f * g)) + hotY + h;
    // The mask is tested in the group's own coordinates, so the group's position may be added only
    // afterwards.
    point.inFront = !(h < 0.0f && HiddenByShape(point.at));
    point.at.x += ownerX;
    point.at.y += ownerY;
    return point;
}

// Only a set mask bit hides: a shape without a mask answers 255.
bool Wisp::HiddenByShape(const FloatPoint& point)
{
    return shapeImage && shapeImage->sprite && shapeImage->sprite->HitTest(0, point) == 1;
}

void Wisp::Update(float dt)
{
    orbitPhase += orbitSpeed * dt;
    const OrbitPoint point = OrbitAt(0.0f);
    x = point.at.x;
    y = point.at.y;
    inFront = point.inFront;
    // A tenth of a second takes the head from hidden to fully shown, so it does not blink at the
    // shape's edge.
    visibility = std::clamp(visibility + (inFront ? 10.0f : -10.0f) * dt, 0.0f, 1.0f);
}

float Wisp::Life() const
{
    // A position of 0.5 or 19.5 in the cycle gives 0.5, which hides the jump between the two ends
    // of the spiral.
    const float c = std::fmod(orbitPhase, kCycle);
    if (c < 1.0f) {
        return WispEaseInOutSine(c);
    }
    if (c > kCycle - 1.0f) {
        return WispEaseInOutSine(kCycle - c);
    }
    return 1.0f;
}

uint8_t Wisp::TailAlpha(int32_t n, float life, float fade)
{
    // At full life and fade the dot on the head gets alpha 48 and dot -9 gets 0. A lower n would
    // put a negative number under the root.
    const float age = std::sqrt(static_cast<float>(n + kTailDots - 1) / 10.0f);
    return WispAlpha(age * life * fade * 0.2f);
}

void Wisp::Draw(Renderer* renderer)
{
    if (orbitPhase < 0.0f || ownerFade <= 0.0f || !animation) {
        return;
    }
    renderer->SetBlendState(&BlendState::Additive);
    const float life = Life();
    animation->Draw(renderer, {x - 10.0f, y - 10.0f},
                    Color{255, 255, 255, WispAlpha(visibility * ownerFade * life)});
    const float direction = orbitSpeed < 0.0f ? -1.0f : (orbitSpeed > 0.0f ? 1.0f : 0.0f);
    for (int32_t n = 0; n > -kTailDots; --n) {
        // The sign keeps the tail behind the motion: dot -3 lies at phase offset -0.3 for a
        // forward wisp and at +0.3 for a backward one.
        const OrbitPoint dot = OrbitAt(static_cast<float>(n) * 0.1f * direction);
        if (!dot.inFront) {
            continue;
        }
        animation->Draw(renderer, {dot.at.x - 10.0f, dot.at.y - 10.0f},
                        Color{255, 255, 255, TailAlpha(n, life, ownerFade)});
    }
    if (renderer->GetBlendState() != nullptr) {
        // What is queued has to go out while the additive state is still set, before it is cleared
        // for later drawing.
        renderer->Flush();
        renderer->SetBlendState(nullptr);
    }
}

} // namespace Game
