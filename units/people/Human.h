#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/media/SoundSample.h"
#include "objects/ActiveObject.h"
#include "objects/Animation.h"
#include "objects/ObjectInfo.h"

#include <array>
#include <cstdint>

namespace Game {

class ParticlesObject;

// A settler walking the level: picks its movement mode (walk, balloon,
// ferry, boat, hidden inside) and dust each frame, waits when told, carries
// a load from sources to the level's counters and goes home when idle.
class Human : public ActiveObject {
public:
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

private:
    // The terrain-kind row under the hot spot; 0 off a level.
    int32_t TerrainUnderFoot() const;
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
};

} // namespace Game
