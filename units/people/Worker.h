#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "objects/OrientedAnimation.h"
#include "units/people/Human.h"

namespace Game {

class MainBuilding;
class Task;

// The player's settler: the human unit with its own poses, work sounds, the
// boat, balloon and ferry bag drawn, and the main building's door.
class Worker : public Human {
public:
    Worker();

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void ClearWorkLoad() override;
    void OnStepStarted(Handle step) override;
    void UpdateWalkSpeed() override;
    void Wait(float seconds) override;
    void ReturnToBase(const String& action) override;
    void EnterMainBuilding(Handle step) override;
    void LeaveMainBuilding(Handle step) override;
    void StopWork() override;

    HandleOf<OrientedAnimation> runSet;
    HandleOf<OrientedAnimation> carrySet;
    ResourceRef<SoundSample> buildSound;
    ResourceRef<SoundSample> chopSound;
    ResourceRef<SoundSample> grabSound;
    ResourceRef<SoundSample> berrySound;
    ResourceRef<SoundSample> demolishSound;
    ResourceRef<SoundSample> mineSound;
    ResourceRef<SoundSample> boatSound;
    HandleOf<OrientedAnimation> boatSet;
    HandleOf<OrientedAnimation> emptyBoatSet;
    HandleOf<OrientedAnimation> airSet;
    // Holds a door lever open; the level does not count it as free.
    bool atLever = false;
    ResourceRef<SoundSample> waterSound;

private:
    void BuildAnimations();
    HandleOf<OrientedAnimation> AddSet(const char* action, const char* folder);
    HandleOf<OrientedAnimation> AddWaterSideSet(const char* action, const char* folder);
    void PlayFrameSounds(const Task& step);
    const ResourceRef<SoundSample>* GrabSoundFor(const Task& step) const;
};

// A new settler in the object table, for its maker to place on a screen: the
// level's own settlers and the people that quests and bonuses add.
HandleOf<Worker> NewWorker();

// The level's main building, null without one.
MainBuilding* CurrentMainBuilding();

} // namespace Game
