#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/data/IntPoint.h"
#include "framework/media/SoundSample.h"
#include "framework/render/FloatPoint.h"
#include "objects/GameObject.h"

#include <cstdint>

class Renderer;

namespace Game {

class Animation;
class ParticlesObject;
class Spline;

// A short-lived level object that carries particles along a curve, usually
// from an object on the level to a place on the HUD, timed to its sound, and
// reports its arrival. After arriving it stays idle at the end of its path
// until the level screen goes.
class SplineEffect : public GameObject {
public:
    // The game's template splines, by their index in its spline list.
    enum TemplateSpline : int32_t {
        kLowerThirdPath = 0,
        kUpperThirdPath = 1,
        kMiddleThirdPath = 2,
        kStarPath = 3,
        kStarPathEasy = 4,
        kStarLostTrail = 5,
    };

    // A particle object's rectangle is this many points square.
    static constexpr float kParticlesSize = 20.0f;
    // The heart of the star pictures, as fractions of their rectangle.
    static constexpr FloatPoint kStarPivot{0.514f, 0.544f};

    SplineEffect();

    // The subclasses' set-ups start through this, which holds its own copies
    // of the values for the call.
    void StartByValue(Handle source, Handle target, Handle effect, Handle curve,
                      ResourceRef<SoundSample> flightSound);
    // Starts the particles and the sound and builds the path: from the
    // source's centre (or the template's first point) through the template's
    // points to the middle of the target's right edge. Then joins the level.
    virtual void Start(const Handle& source, const Handle& target, const Handle& effect,
                       const Handle& curve, const ResourceRef<SoundSample>& flightSound);
    // Stops the particles and calls the arrival callback with 1.
    virtual void OnArrived();
    // Moves along the path; arrives on the first frame past its end.
    void Update(float dt) override;

    // The template of the game's list; null when the list lacks it.
    static Handle Template(int32_t index);
    // A flight ends one second before a sound longer than a second, and
    // otherwise lasts one second.
    static float FlightSpeed(float pathLength, const ResourceRef<SoundSample>& flightSound);
    // Seconds; 0 without a sound.
    static float SoundLength(const ResourceRef<SoundSample>& flightSound);
    // The point with both coordinates cut to whole points.
    static IntPoint WholePoint(float px, float py);

    HandleOf<ParticlesObject> particles;
    HandleOf<Spline> path;
    ResourceRef<SoundSample> sound;
    // Points travelled along the path.
    float distance = 0.0f;
    // Points per second.
    float speed = 0.0f;
    Delegate arrivalCallback;

protected:
    // A new copy of the template, cleared, with its granularity and closed
    // flag; an empty spline for a missing template.
    static HandleOf<Spline> NewClearedCopy(const Handle& curve);
    // Points added one by one, then the curve rebuilt.
    static void AddPoints(Spline& curve, const Handle& templateCurve, int32_t dropLast);
    // The position equals the path's last point exactly.
    bool AtPathEnd() const;
    void PlayFlightSound() const;
    // The picture at that scale about the effect's rectangle, turned by angle
    // about the star's heart, in white.
    void DrawScaledImage(Renderer* renderer, Animation& picture, float scale, float angle) const;
};

} // namespace Game
