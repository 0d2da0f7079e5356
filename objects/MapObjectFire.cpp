// The fire of a map object: its burn level, glow and flickering light.
#include "descriptors/GameObjectEditor.h"
#include "flow/Level.h"
#include "framework/render/Math.h"
#include "gui/PopUpWindow.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"
#include "units/tasks/Task.h"

#include <algorithm>

namespace Game {

namespace {

// With this depth and base the flicker swings between 0.6 - 0.4 = 0.2 and 0.6 + 0.4 = 1.0, so it
// never reaches zero or turns negative.
constexpr float kFlickerRate = 3.0f;
constexpr float kFlickerDepth = 0.4f;
constexpr float kFlickerBase = 0.6f;
constexpr float kSwellShare = 0.8f;
constexpr float kSwellFloor = 0.2f;
constexpr float kLightGrowth = 100.0f;
constexpr float kLightAlphaRate = 3.0f;
constexpr Color kFireLightColour{0x20, 0x20, 0, 0};

// A half sine from 0 up to 1 as t goes from 0 to 1, with both ends exact.
float SmoothStepOf(float t)
{
    if (t == 1.0f) {
        return 1.0f;
    }
    if (t == 0.0f) {
        return 0.0f;
    }
    // The shift by half a pi starts the sine at its lowest point. For t = 0.5 the sine is 0 and
    // the result 0.5; for t = 0.25 it is about 0.15.
    return (Math::Sin(Math::Pi * t - Math::HalfPi) + 1.0f) / 2.0f;
}

// Full alpha is reached at a third of the intensity. An intensity of 0.2 gives a = 0.6 and an
// alpha of about 0.65.
float LightAlpha(float intensity)
{
    const float a = kLightAlphaRate * intensity;
    if (a >= 1.0f) {
        return 1.0f;
    }
    if (a <= 0.0f) {
        return 0.0f;
    }
    return SmoothStepOf(a);
}

} // namespace

// A fire that no longer burns still counts until its level has dropped to 0.
bool MapObject::IsOnFire() const
{
    return canBurn && (burning || burnLevel > 0.0f);
}

void MapObject::Ignite()
{
    if (!canBurn) {
        return;
    }
    // Must run before burning is set below, so that igniting a burning object again does not add a
    // second reference.
    if (!burning && instanceDescriptor != nullptr) {
        if (Level* level = Level::Current()) {
            level->AddFirePatchRef(instanceDescriptor->Order);
        }
    }
    // From here on, clicks and cost checks that read actionInfo use the burning row.
    actionInfo = burningInfo;
    burning = true;
    textKey = burningTextKey;
    if (tooltipPopUp) {
        tooltipPopUp->closing = true;
    }
    if (noResourcesPopUp) {
        noResourcesPopUp->open = false;
    }
}

void MapObject::UpdateFire(float dt)
{
    if (!canBurn) {
        return;
    }
    if (burning) {
        // A full burn takes burnTime: with burnTime 20 and dt 0.1 the level rises by 0.005. The
        // clamp makes the level land on exactly 1, which the comparison below relies on.
        burnLevel = std::clamp(burnLevel + dt / burnTime, 0.0f, 1.0f);
        flickerPhase += dt;
        if (burnLevel == 1.0f) {
            burnt = true;
        }
    }
    glowing = GetFireIntensity() > 0.0f;
    if (extinguishing) {
        burnLevel = std::clamp(burnLevel - dt / burnTime, 0.0f, 1.0f);
    }
}

void MapObject::DrawLight(Renderer* renderer)
{
    // Without a placement record the light has no range of its own.
    DrawFireLight(renderer, instanceDescriptor != nullptr ? instanceDescriptor->Range : 0.0f);
}

void MapObject::DrawFireLight(Renderer* renderer, float range)
{
    const FloatPoint hotSpot = GetHotSpot();
    DrawFireLightAt(renderer, {x + hotSpot.x, y + hotSpot.y}, range, flickerPhase,
                    GetFireIntensity());
}

void MapObject::DrawFireLightAt(Renderer* renderer, const FloatPoint& centre, float range,
                                float swell, float intensity)
{
    if (intensity <= 0.0f || !fireLight) {
        return;
    }
    const float flicker = Math::Sin(kFlickerRate * flickerPhase) * kFlickerDepth + kFlickerBase;
    // The range counts on both sides of the centre, and the swell and flicker add up to 100 more.
    // A range of 50 with both at 1 gives a side of 200.
    const float side =
        2.0f * range + (kSwellShare * SmoothStepOf(swell) + kSwellFloor) * flicker * kLightGrowth;
    Color colour = kFireLightColour;
    colour.a = static_cast<uint8_t>(LightAlpha(intensity) * 255.0f);
    fireLight->DrawStretched(renderer, {centre.x - side / 2.0f, centre.y - side / 2.0f, side, side},
                             0.0f, {0.0f, 0.0f}, colour);
}

// Zero up to half the burn level, then rising to 1: a level of 0.75 gives 0.5.
float MapObject::GetFireIntensity()
{
    return std::clamp((burnLevel - 0.5f) * 2.0f, 0.0f, 1.0f);
}

// Clearing burning stops UpdateFire from raising the level against the water. The level starts at
// 1 to match OnWaterProgress, which sets it to 1 minus the share done.
void MapObject::OnWaterStart(Handle)
{
    burning = false;
    burnLevel = 1.0f;
}

void MapObject::OnWaterProgress(Handle step)
{
    const float share = StepFraction(step);
    workProgress = share;
    burnLevel = 1.0f - share;
}

// Starts later than GetFireIntensity, in the last quarter: 0.875 gives 0.5.
float MapObject::LateFireIntensity() const
{
    return std::clamp((burnLevel - 0.75f) * 4.0f, 0.0f, 1.0f);
}

// Covers the first half of the burn and is full at 0.5, where GetFireIntensity begins to rise.
float MapObject::GetGlow()
{
    return std::clamp(burnLevel * 2.0f, 0.0f, 1.0f);
}

} // namespace Game
