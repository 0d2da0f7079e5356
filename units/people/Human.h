#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/data/IntPoint.h"
#include "framework/media/SoundSample.h"
#include "objects/ActiveObject.h"
#include "objects/Animation.h"
#include "objects/ObjectInfo.h"

#include <array>
#include <cstdint>
#include <span>

namespace Game {

class MapObject;
class OrientedAnimation;
class ParticlesObject;
class Spline;
class Task;

// How a walker goes along a level path: by balloon on an air path, by ferry
// on a ferry's path, by boat on one that starts on the water, else on foot.
enum class PathMode { Foot, Boat, Ferry, Air };
PathMode PathModeOf(const Spline& path);

// A settler walking the level: picks its movement mode (walk, balloon,
// ferry, boat, hidden inside) and dust each frame, waits when told, carries
// a load from sources to the level's counters and goes home when idle.
class Human : public ActiveObject {
public:
    // A frame of the walk that presses a foot into the snow: sign +1 for the
    // print of kind direction + 1, -1 for the other foot.
    struct FootFrame {
        int32_t frame;
        int32_t sign;
    };

    Human();
    ~Human() override;

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    void AssignTask(Handle task, float delay) override;
    void OnPlanStarted(Handle step) override;
    void OnStepStarted(Handle step) override;
    void OnTaskEnded(Handle step) override;
    void OnPlanFinished(Handle step) override;

    virtual void UpdateWalkSpeed();
    virtual void Wait(float seconds);
    virtual void OnWaitDone(Handle step);
    virtual void ReturnToBase(const String& action);
    virtual void OnReturnedToBase(Handle step);
    virtual void OnWorkStepDone(Handle step);
    virtual void EnterMainBuilding(Handle step);
    virtual void LeaveMainBuilding(Handle step);
    // Drops the queued work and marks the unit sent home; it stays busy
    // while it carries something.
    virtual void StopWork();
    // Hands the carried load to the level, with its texts.
    virtual void DeliverResources(Handle step);

    // Step callbacks that name the hooks.
    void OnWaitDoneAdapter(Handle step);
    void OnReturnedToBaseAdapter(Handle step);
    void OnWorkStepDoneAdapter(Handle step);
    void DeliverResourcesAdapter(Handle step);

    // The row's profits times the resource factor become the load (replacing
    // it); with a source the load is booked at once.
    void ShowResourceGain(const ObjectInfo& row, Handle source, bool show);
    // Food, wood, stone, silver carried.
    std::array<int32_t, 4> CarriedAmounts() const;
    bool IsCarrying() const;

    // The balloon's scale for a blend: 0 at 0, 1 at 1, a quarter sine between.
    static float BalloonScale(float blend);
    // The balloon's alpha factor k of 255: blend squared, truncated.
    static int32_t BalloonAlpha(float blend);

    ObjectInfo carriedLoad;
    HandleOf<Animation> ferryBag;
    HandleOf<ParticlesObject> collectEffect;
    HandleOf<ParticlesObject> runDust;
    HandleOf<ParticlesObject> walkDust;
    ResourceRef<SoundSample> enterSound;
    ResourceRef<SoundSample> leaveSound;
    ResourceRef<SoundSample> collectSound;
    ResourceRef<SoundSample> buildingCollectSound;
    bool busy = false;
    bool outside = false;
    bool ferryingWithLoad = false;
    float waitTimer = 0.0f;
    String savedAction;
    bool sentHome = false;
    float idleTimer = -1.0f;
    float balloonBlend = 0.0f;
    bool balloonMode = false;
    bool onWater = false;
    bool balloonDownPlayed = true;
    bool balloonUpPlayed = false;

protected:
    // The terrain group (ground, snow, water, inside) under the hot spot.
    int32_t TerrainGroupUnderFoot() const;
    // Prints on snow while the step walks its route, at the frames given.
    void LeaveFootPrints(const Task& step, std::span<const FootFrame> frames);
    void PlayHere(const ResourceRef<SoundSample>& sound) const;

    // A set from the five facings folder\facing; each facing but n and s
    // also fills its mirror image across the north-south line.
    HandleOf<OrientedAnimation> AddFacingSet(const char* action, const String& folder,
                                             const std::array<const char*, 5>& facings);
    // One sprite in all eight facings; mirrorWest turns n and the west half.
    HandleOf<OrientedAnimation> AddSingleSet(const char* action, const String& image, bool pingPong,
                                             bool mirrorWest);
    // Names the actions "idle" and "move" and starts on the idle set at a
    // random time, so that idle walkers do not breathe in step.
    void StandIdle(const HandleOf<OrientedAnimation>& idle);
    // The current set (through the balloon when it is balloonSet), then the
    // ferry bag.
    void DrawFigure(Renderer* renderer, const OrientedAnimation* balloonSet);
    void DrawDust(Renderer* renderer);

    // A step of the task being composed whose start ends the wait.
    void QueueWaitDoneStep();
    // A half-second step home with the action, of the task being composed;
    // the caller queues it.
    Handle AddReturnStep(const Handle& home, const String& action);
    // Frees the home's work points and walks there behind the queue,
    // delivering at the end.
    void WalkHome(MapObject& home);

    // The terrain-kind row under the hot spot; 0 off a level.
    int32_t TerrainUnderFoot() const;
    // The terrain-kind row of the level's walk-map cell at the point, the
    // cell clamped to the map; 0 off a level.
    static int32_t TerrainKindAt(IntPoint point);

private:
    // False while the balloon fills or empties: the frame ends there.
    bool StepBalloon(float dt);
    void PlayBalloonSound(const char* name);
    void UpdateDust(int32_t kind);
    bool DustMayShow() const;
    void StopDust();
    void UpdateMovementMode(int32_t kind);
    void TakeMode(const char* action, float share);
    void CheckIdle(float dt);
    void ShowLoadTexts() const;
    void BookLoad();
    void DrawBalloon(Renderer* renderer);
};

} // namespace Game
