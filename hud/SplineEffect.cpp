/*
 * Moves an object along a spline at a constant speed and reports when it reaches the end. Start
 * has to run before Update, because it sets the particles and builds the path; it also derives the
 * speed from the path's length and the sound's duration. Update turns the distance travelled into
 * a position until AtPathEnd holds, and OnArrived then stops the particles and fires the callback.
 * Subclasses can use the path helpers to put another path in place after Start.
 */
#include "hud/SplineEffect.h"

#include "engine/config/Log.h"
#include "engine/sound/Sound.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Color.h"
#include "objects/Animation.h"
#include "units/navigation/Spline.h"

#include <utility>

namespace Game {

namespace {

constexpr int32_t kSplineEffectLayer = 110;

// Where a flight into the target ends: the middle of its right edge.
IntPoint TargetEnd(const GameObject& target)
{
    return SplineEffect::WholePoint(target.x + target.w, target.y + target.h * 0.5f);
}

// The point before the end, so that the flight comes in over the target's
// top-left area.
IntPoint TargetApproach(const GameObject& target)
{
    const IntPoint corner = SplineEffect::WholePoint(target.x, target.y);
    // A target at (200, 100), 60 wide and 41 high, gets (180, 100) here, as the height is cut to a
    // whole number before and after halving; its end point is (260, 120).
    return {corner.x - static_cast<int32_t>(target.h) / 2, corner.y};
}

} // namespace

SplineEffect::SplineEffect()
{
    x = y = w = h = 0.0f;
}

// Start assigns path and sound while it runs, so a reference to one of the effect's own members
// would change under it; the copies stay as passed.
void SplineEffect::StartByValue(Handle source, Handle target, Handle effect, Handle curve,
                                ResourceRef<SoundSample> flightSound)
{
    Start(source, target, effect, curve, flightSound);
}

void SplineEffect::Start(const Handle& source, const Handle& target, const Handle& effect,
                         const Handle& curve, const ResourceRef<SoundSample>& flightSound)
{
    particles = HandleOf<ParticlesObject>(effect);
    particles->Start(0.0f);
    const GameObject* from = ObjectAs<GameObject>(source);
    const GameObject* to = ObjectAs<GameObject>(target);
    const auto* shape = ObjectAs<Spline>(curve);
    const bool shaped = shape != nullptr && shape->points.Count() > 0;
    FloatPoint start;
    if (from != nullptr) {
        // On a first start w and h are still the constructor's zeros, so this is the source's
        // exact centre; the size is set afterwards.
        start = {from->x + from->w * 0.5f - w, from->y + from->h * 0.5f - h};
    } else if (shaped) {
        start = {static_cast<float>(shape->points.At(0).x),
                 static_cast<float>(shape->points.At(0).y)};
    }
    w = h = kParticlesSize;
    x = start.x;
    y = start.y;

    path = NewClearedCopy(curve);
    if (from == nullptr && !shaped) {
        // Nothing to fly along: the effect ends where it would have.
        LogPrintf("Spline effect: no source and a template without points: it arrives at once");
        path->AddPoint(to != nullptr ? TargetEnd(*to) : WholePoint(x, y));
    } else {
        path->AddPoint(WholePoint(start.x, start.y));
        // With a target, the template's last point gives way to the two target points: a template
        // of four makes the start, three points, the approach and the end, six in all. Without a
        // source, the template's first point is also the start and so goes in twice.
        AddPoints(*path, curve, to != nullptr ? 1 : 0);
        if (to != nullptr) {
            path->AddPoint(TargetApproach(*to));
            path->AddPoint(TargetEnd(*to));
        }
    }
    path->Rebuild();

    distance = 0.0f;
    sound = flightSound;
    PlayFlightSound();
    // The length is taken from the finished path, so this has to follow Rebuild.
    speed = FlightSpeed(path->LengthToPoint(path->points.Count() - 1), sound);
    layer = kSplineEffectLayer;
    particles->layer = kSplineEffectLayer;
    // Joining the level comes last, when the path, speed and layers are already set.
    GameScreen::Add(gGame->currentLevel, Handle(ownIndex, true));
}

void SplineEffect::OnArrived()
{
    particles->Stop();
    // The callbacks read no argument: a null handle stands for the 1 passed.
    arrivalCallback.Invoke(Handle());
}

void SplineEffect::Update(float dt)
{
    distance += speed * dt;
    const FloatPoint point = path->GetPointAt(distance);
    x = point.x;
    y = point.y;
    particles->anchor = {point.x, point.y};
    // OnArrived stops the particles, so the playing check keeps the arrival from being reported
    // again while the effect rests at the end.
    if (AtPathEnd() && particles->playing) {
        OnArrived();
    }
}

Handle SplineEffect::Template(int32_t index)
{
    const Array<Handle>& list = gGame->splines;
    return index >= 0 && index < list.Count() ? list.At(index) : Handle();
}

float SplineEffect::FlightSpeed(float pathLength, const ResourceRef<SoundSample>& flightSound)
{
    const float seconds = SoundLength(flightSound);
    // A path of 600 points with a 3 second sound gives 300 points per second, a flight of two
    // seconds; a sound of 1.1 seconds leaves only a tenth of a second. Without a sound the speed
    // is 600.
    return seconds > 1.0f ? pathLength / (seconds - 1.0f) : pathLength;
}

float SplineEffect::SoundLength(const ResourceRef<SoundSample>& flightSound)
{
    return flightSound ? sndGetDuration(flightSound->sound) : 0.0f;
}

IntPoint SplineEffect::WholePoint(float px, float py)
{
    return {static_cast<int32_t>(px), static_cast<int32_t>(py)};
}

HandleOf<Spline> SplineEffect::NewClearedCopy(const Handle& curve)
{
    HandleOf<Spline> copy = ObjectAs<Spline>(curve) != nullptr ? New<Spline>(curve) : New<Spline>();
    copy->Clear();
    return copy;
}

void SplineEffect::AddPoints(Spline& curve, const Handle& templateCurve, int32_t dropLast)
{
    const auto* shape = ObjectAs<Spline>(templateCurve);
    if (shape == nullptr) {
        return;
    }
    // Adds nothing when dropLast reaches the number of points. The rebuild is left to the caller,
    // which may have more points to add.
    for (int32_t i = 0; i < shape->points.Count() - dropLast; ++i) {
        curve.AddPoint(shape->points.At(i));
    }
}

bool SplineEffect::AtPathEnd() const
{
    if (path->points.Count() == 0) {
        return false;
    }
    const IntPoint last = path->points.At(path->points.Count() - 1);
    return x == static_cast<float>(last.x) && y == static_cast<float>(last.y);
}

void SplineEffect::PlayFlightSound() const
{
    if (sound) {
        sound->Play(false);
    }
}

void SplineEffect::DrawScaledImage(Renderer* renderer, Animation& picture, float scale,
                                   float angle) const
{
    const float width = picture.GetWidth() * scale;
    const float height = picture.GetHeight() * scale;
    picture.DrawStretched(renderer,
                          {x - (w - width) / 2.0f, y - (h - height) / 2.0f, width, height}, angle,
                          kStarPivot, Color::White);
}

} // namespace Game
