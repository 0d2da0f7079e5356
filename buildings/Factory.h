#pragma once

#include "buildings/BuildingObject.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/media/SoundSample.h"
#include "metadata/wrappers/Clip.h"

namespace Game {

class Animation;
class ObjectInfo;

// A production building without a timer of its own: a click on a built, idle
// one pays the row's collect group and sends workers in; each of them books
// the row's profits as he comes out and then walks home empty-handed.
class Factory : public BuildingObject {
public:
    // Idle; the kind's constructor runs its set-up.
    Factory();

    void Update(float dt) override;
    // Demolition mode, then the burnt-out refusal, then the repair; an idle
    // factory collects, a busy one ignores the click.
    void DoAction() override;
    void DrawFire(Renderer* renderer) override;
    bool IsIdle() override { return workProgress < 0.0f; }
    bool InCollectMode() override { return IsIdle(); }
    // The collect group, busy or not.
    const ObjectInfo* ReadinessRow(int32_t& kind) override;

    virtual void StartCollect();
    // The collect step's callbacks; every unit's step carries all three.
    virtual void PlayWorkerSound(Handle step);
    virtual void OnCollectProgress(Handle step);
    virtual void OnCollectDone(Handle step);
    // An animated layer over the body; none here.
    virtual void DrawAnimation(Renderer* renderer);

    // Set once the running collect step has 0.3 s or less left.
    bool almostDone = false;
    ResourceRef<SoundSample> firstSound;
    ResourceRef<SoundInstance> firstSoundInstance;
    ResourceRef<SoundSample> secondSound;
    ResourceRef<SoundInstance> secondSoundInstance;

protected:
    // The set-up every kind shares: text key, cost row, the type descriptor
    // under its name with the placement bound to it, the building fields,
    // then the building base's.
    void InitKind(const char* infoKey, ObjectInfo* row, const char* typeName,
                  const char* placementName, HandleOf<Metadata::BuildingFields> fields);
    // What every kind sets after its looks: no work look yet, clickable with
    // the hover highlight, bound to its demolition goal, and its fire's row
    // and texts.
    void InitClicks(int32_t demolishGoal, const char* burningKey, const char* burnedKey);
    // The snow, broken snow and festive looks of the kind's image folder.
    void LoadSeasonLooks(const char* folder);
    // The row's texts and the kind's finish: its name again, the experience,
    // a step of the build goal and the sound, kept with the ambient sounds.
    void FinishConstruction(const char* infoKey, const char* experience, int32_t goal,
                            const char* sound);
    // The experience and a step of the bound goal.
    void FinishDemolition(const char* experience);
    // The collection job with the collect step under that action name.
    void OrderCollect(const char* action);
    // A row without collect time would queue a job that never ends: the
    // click is refused with the wrong-click sound and a log line, unpaid.
    bool RefusesTimelessCollect();
    // The collect step's start: a worker goes in, kept in view or hidden.
    void LetWorkerIn(Handle step, bool hidden);
    // The collect step's end: idle again; a worker comes out with the row's
    // profits, shown again when he was hidden.
    void LetWorkerOut(Handle step, bool wasHidden);
    // The first slot's sound starts at the factory, or the second one when a
    // bonus made the step shorter than the row's collect time.
    void PlayWorkSound(const Handle& step);
    // A sample of the sound list, for a slot.
    static ResourceRef<SoundSample> SlotSound(const char* name);
    // A playing sound of a slot stops and the slot is emptied.
    static void StopSound(ResourceRef<SoundInstance>& playing);
    // On fire or burnt out: the work looks stop.
    bool Burns() const { return IsOnFire() || burnt; }
    // Complete and intact.
    bool Standing() const { return buildProgress == 1.0f && !broken; }

    // The anchor moved by the offset, as a drawing point.
    static FloatPoint OffsetPoint(const IntPoint& anchor, const IntPoint& offset);
    // The anchor moved by the offset of the clip's animation.
    static FloatPoint ClipPoint(const IntPoint& anchor, Metadata::Clip& clip);

    // Play time on by dt, as the farms' looks advance.
    static void Advance(Animation& look, float dt);
    static bool OnLastFrame(const Animation& look);

private:
    void UpdateBoost();
};

} // namespace Game
