#pragma once

#include "buildings/BuildingObject.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "metadata/wrappers/Base.h"

#include <cstdint>

namespace Game {

class InfoIcon;
class ParticlesObject;

// The settlement's main building, one per level, standing from the start:
// it pays its row's profits into the counters every period, is upgraded
// step by step up to the level's cap (each step one more worker), owns the
// workers it made and their counter, and sounds their comings and goings.
class MainBuilding : public BuildingObject {
public:
    static constexpr float kDoorTime = 0.5f;
    static constexpr int32_t kTopStep = 6;
    static constexpr int32_t kUpgradeGoal = 12;

    MainBuilding() : MainBuilding(nullptr, nullptr) {}
    MainBuilding(ObjectEditor* type, GameObjectEditor* instance);

    // Never burns, never demolished; complete from the start.
    void Init(ObjectEditor* type, GameObjectEditor* instance);

    // The first worker, at the door.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // The workers' jobs lead back here: the list goes, or neither is freed.
    void Unlink() override;
    void Update(float dt) override;
    // Swells with each hammer blow of an upgrade; the flag waves on top.
    void Draw(Renderer* renderer) override;
    // The upgrade job, or the refusal.
    void DoAction() override;
    float GetProductionProgress() override;
    bool IsComplete() override { return upgradeInfo == nullptr; }
    // The upgrade row's build group.
    const ObjectInfo* ReadinessRow(int32_t& kind) override;

    // Below the level's cap and the next row affordable.
    bool CanUpgrade() const;
    // The next step's row while the level's cap allows it, else none.
    void UpdateNextRow();
    // The coloured icon when the upgrade is affordable, the grey one when
    // not; both hidden when no upgrade is offered.
    void UpdateUpgradeIcons(bool show);

    // The sound plays unless the door is already open (or shut) and its
    // timer still runs; the timer restarts either way.
    void OpenDoor();
    void CloseDoor();

    // The first worker's build step of an upgrade.
    void OnUpgradeStarted(Handle step);
    void OnUpgradeProgress(Handle step);
    void OnUpgradeFinished(Handle step);

    HandleOf<Metadata::Base> baseSettings;
    HandleOf<Animation> flag;
    HandleOf<InfoIcon> upgradeIcon;
    HandleOf<InfoIcon> upgradeIconGray;
    Handle workersCounter;
    // The workers it made, in order.
    Array<Handle> workers;
    ResourceRef<SoundSample> outSound;
    ResourceRef<SoundSample> inSound;
    ResourceRef<SoundSample> runSound;
    ResourceRef<SoundInstance> runSoundInstance;
    HandleOf<ParticlesObject> upgradeDust;
    bool doorOpen = false;
    int32_t step = 1;
    // Seconds since the last hammer blow.
    float pulseTime = 99.0f;
    float doorTimer = 0.0f;
    // An upgrade's work has started and not finished.
    bool upgrading = false;

    // A new worker on the screen at the door, on the list.
    void AddWorker(Handle screen);

private:
    // The level's "max main building level"; 1 outside a level.
    static int32_t MaxStep();
    void PassDoor(bool open, const ResourceRef<SoundSample>& sound);
    void Produce(float dt);
    void PlaceUpgradeIcons(float dt);
    void ChooseUpgradeIcons();
    // The running people sound while a worker is out at work.
    void FollowRunningSound();
    void StopRunningSound();

    // Set once a row without a period has been reported.
    bool periodReported = false;
};

} // namespace Game
