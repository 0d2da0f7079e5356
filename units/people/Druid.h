#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "objects/OrientedAnimation.h"
#include "units/people/Human.h"

namespace Game {

class MapObject;

// The settler of a druid hut: works by casting or digging, with a magic
// overlay over the cast, and lives in its hut (or, without one, in the main
// building), going in and out without a door.
class Druid : public Human {
public:
    // Without a hut the druid's home is the main building.
    explicit Druid(Handle home = Handle());

    void Unlink() override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void ClearWorkLoad() override;
    void OnStepStarted(Handle step) override;
    void UpdateWalkSpeed() override;
    void Wait(float seconds) override;
    void ReturnToBase(const String& action) override;
    void EnterMainBuilding(Handle step) override;
    void LeaveMainBuilding(Handle step) override;
    // Out of the hut at its door, as when it leaves for a job.
    void StepOut();
    void StopWork() override;

    Handle hut;
    HandleOf<OrientedAnimation> runSet;
    HandleOf<OrientedAnimation> magicSet;
    ResourceRef<SoundSample> firstCastSound;
    ResourceRef<SoundSample> boatSound;
    ResourceRef<SoundSample> grabSound;
    bool firstCastPlayed = false;
    HandleOf<OrientedAnimation> airSet;

private:
    void BuildAnimations();
    HandleOf<OrientedAnimation> AddSet(const char* action, const char* folder);
    // The overlay in the cast's facing and frame, and the work sounds.
    void FollowStep(const Task& step, float dt);
    // The hut, else the level's main building; null with neither.
    MapObject* Home() const;
};

} // namespace Game
