/*
 * Drops a star along a spline from a marker's position, with sparkles that end before the fall
 * does. The constructor needs the base start first, for the particles and for joining the level;
 * FallFrom then replaces the path and the sound-timed speed. Update takes the place of the base
 * movement: it speeds the star up and ends the sparkles by height, not by the path's end.
 */
#include "hud/StarLostEffect.h"

#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "framework/media/Resources.h"
#include "framework/render/Widescreen.h"
#include "units/navigation/Spline.h"

namespace Game {

namespace {

constexpr float kLostStarSpeed = 400.0f;
constexpr float kLostStarAcceleration = 100.0f;
constexpr float kLostStarDrop = 500.0f;
// Its sparkles stop once the star is above this line, which is at once.
constexpr float kLostStarSparkleLine = 818.0f;
constexpr int32_t kLostStarParticlesLayer = 710;
constexpr int32_t kLostStarLayer = 711;

} // namespace

StarLostEffect::StarLostEffect(Handle marker)
{
    image = NewAnimation("data\\images\\gui\\menu_achieve\\time_star1");
    const Handle effect = NewParticlesObject(
        String("data\\particles\\goal_completed.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\GoalCompleted\\Particles")), true);
    StartByValue(Handle(), Handle(), effect, Template(kStarLostTrail),
                 ResourceRef<SoundSample>(Resources::GetSound(String("star_lost"))));
    const GameObject* from = ObjectAs<GameObject>(marker);
    FallFrom(from != nullptr ? from->x : 0.0f, from != nullptr ? from->y : 0.0f);
}

void StarLostEffect::FallFrom(float startX, float startY)
{
    const Handle trail = Template(kStarLostTrail);
    path = NewClearedCopy(trail);
    // The path is kept without the widescreen offset, which Update adds back: with an offset of
    // 50, a marker at 300 gives 250 here and 300 again as x.
    path->AddPoint(WholePoint(startX - static_cast<float>(gWidescreenOffset), startY));
    AddPoints(*path, trail, 0);
    // The marker's point is already in, so there is a last point even without a template; the star
    // then drops 500 straight down.
    const IntPoint end = path->points.At(path->points.Count() - 1);
    path->AddPoint({end.x, end.y + static_cast<int32_t>(kLostStarDrop)});
    path->Rebuild();
    distance = 0.0f;
    speed = kLostStarSpeed;
    // A second start of the same sound, as the base played it already.
    PlayFlightSound();
    acceleration = kLostStarAcceleration;
    scale = 1.0f;
    particles->layer = kLostStarParticlesLayer;
    layer = kLostStarLayer;
    visible = true;
}

void StarLostEffect::Update(float dt)
{
    distance += speed * dt;
    const FloatPoint point = path->GetPointAt(distance);
    x = point.x + static_cast<float>(gWidescreenOffset);
    y = point.y;
    particles->anchor = {x + w * kStarPivot.x, y + h * kStarPivot.y};
    // This stops the sparkles and fires the callback, but the star itself keeps moving.
    if (y < kLostStarSparkleLine && particles->playing) {
        OnArrived();
    }
    // The speed rises after the move: with steps of 0.5, the first covers 200 points and the
    // second 225.
    speed += acceleration * dt;
}

void StarLostEffect::Draw(Renderer* renderer)
{
    if (visible) {
        DrawScaledImage(renderer, *image, scale, 0.0f);
    }
}

} // namespace Game
