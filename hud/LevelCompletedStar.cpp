/*
 * Flies a result star along a spline to its slot, on top of the movement and sound of
 * SplineEffect. Init starts the base effect and then swaps in a path of its own, which runs from
 * the marker, if there is one, through the template's points to the slot. Update moves, speeds up,
 * turns and grows the star, and OnArrived passes it to the slot's callback and hides it.
 */
#include "hud/LevelCompletedStar.h"

#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "framework/media/Resources.h"
#include "gui/WidgetStyle.h"
#include "units/navigation/Spline.h"

#include <algorithm>
#include <numbers>

namespace Game {

namespace {

constexpr float kResultStarSpeed = 500.0f;
constexpr float kResultStarAcceleration = 250.0f;
// Eight turns a second.
constexpr float kResultStarSpin = 16.0f * std::numbers::pi_v<float>;
constexpr int32_t kResultStarParticlesLayer = 710;
constexpr int32_t kResultStarLayer = 711;

ResourceRef<SoundSample> NamedSound(const char* name)
{
    return ResourceRef<SoundSample>(Resources::GetSound(String(name)));
}

} // namespace

LevelCompletedStar::LevelCompletedStar(Handle marker, Handle slot)
{
    Init(marker, slot);
}

LevelCompletedStar::LevelCompletedStar(Handle slot)
{
    Init(Handle(), slot);
}

void LevelCompletedStar::Init(const Handle& marker, const Handle& slot)
{
    image = NewAnimation("data\\images\\gui\\dialog_window\\star");
    const Handle effect = NewParticlesObject(
        String("data\\particles\\fire_gate.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\GoalCompleted\\Particles")), true);
    w = image->GetWidth();
    h = image->GetHeight();
    StartByValue(marker, slot, effect, Template(kStarPath), NamedSound("star_fly"));
    BuildPath(marker, slot);
    // The path has just been replaced, so the flight is measured from its beginning again.
    distance = 0.0f;
    // A second start of the same sound, as the base played it already.
    PlayFlightSound();
    speed = kResultStarSpeed;
    acceleration = kResultStarAcceleration;
    // It sets off at the size of the time bar's small star.
    scale =
        NewAnimation("data\\images\\gui\\menu_achieve\\time_star1")->GetWidth() / image->GetWidth();
    particles->layer = kResultStarParticlesLayer;
    layer = kResultStarLayer;
    angle = 0.0f;
    visible = true;
    PlaySound(NamedSound("star_start"));
}

void LevelCompletedStar::BuildPath(const Handle& marker, const Handle& slot)
{
    const Handle shape = Template(marker ? kStarPath : kStarPathEasy);
    path = NewClearedCopy(shape);
    if (const GameObject* from = ObjectAs<GameObject>(marker)) {
        path->AddPoint(WholePoint(from->x, from->y));
    }
    AddPoints(*path, shape, 0);
    if (const GameObject* to = ObjectAs<GameObject>(slot)) {
        path->AddPoint(WholePoint(to->x, to->y));
    }
    // Rebuilt last, once the marker, template and slot points are all in.
    path->Rebuild();
}

void LevelCompletedStar::Update(float dt)
{
    SplineEffect::Update(dt);
    // The base has moved by the old speed first. From 500, two seconds of flight bring it to 1000.
    speed += acceleration * dt;
    angle += dt * kResultStarSpin;
    // A 3 second sound gives 2 seconds of growth, so a star that starts at 0.2 is full after 1.6
    // seconds; the clamp holds it at 1.
    scale = std::clamp(scale + dt / GrowthSeconds(), 0.0f, 1.0f);
}

float LevelCompletedStar::GrowthSeconds() const
{
    // A sound of a second or less would divide by nothing or shrink the star.
    const float seconds = SoundLength(sound);
    return seconds > 1.0f ? seconds - 1.0f : 1.0f;
}

void LevelCompletedStar::Draw(Renderer* renderer)
{
    if (visible) {
        DrawScaledImage(renderer, *image, scale, angle);
    }
}

void LevelCompletedStar::OnArrived()
{
    SplineEffect::OnArrived();
    // The slot is told before this star hides, so its own star can take over.
    slotCallback.Invoke(Handle(ownIndex));
    visible = false;
    PlaySound(NamedSound("star_end"));
}

} // namespace Game
