#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class Door;
class ObjectEditor;
class Worker;

// A lever that a worker pulls and then holds to keep the doors of its group
// open. The doors start to open as the pull starts; once it is done the
// worker stays holding it, the group's torches light and the lever counts
// for its goal. A click lets the worker go: the lever springs back and the
// doors are asked to close. A quest lever (variants 10 and 11) opens every
// door of the level, one group after another, and lights the fires of
// group 10 as the pull starts.
class DoorLever : public MapObject {
public:
    static constexpr int32_t kUseLeverGoal = 112;
    // The fires a quest lever lights.
    static constexpr int32_t kQuestFireGroup = 10;
    // Doors of this group or above are never opened by a quest lever.
    static constexpr int32_t kQuestGroupLimit = 9999;
    // A quest lever opens its i-th door after first + i x step seconds.
    static constexpr float kQuestFirstDelay = 1.0f;
    static constexpr float kQuestDelayStep = 1.5f;
    // The work timer while pulled or held.
    static constexpr float kHeldTimer = 0.1f;

    explicit DoorLever(ObjectEditor* type);
    ~DoorLever() override;

    void Init(ObjectEditor* type);
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // One worker walks up and pulls for one play of the workers' "roll".
    void DoAction() override;

    void OnRollStarted(Handle step);
    void OnRollFinished(Handle step);
    // Lets the holder go and asks the doors to close; nothing without one.
    void Release();
    // Whether a pull of this lever opens that door.
    bool Opens(const Door& door) const;
    // The level's end: the lever drawn at rest.
    void ShowIdle();

    HandleOf<Animation> idleImage;
    HandleOf<Animation> openingImage;
    HandleOf<Animation> currentImage;
    HandleOf<Worker> holder;
    bool alwaysInteractive = false;
    bool questLever = false;
    // The goal point this lever gave and has not taken back.
    bool goalGiven = false;

private:
    void OpenGroupDoors();
    void OpenAllDoorsInTurn();
    void RequestClose();
};

} // namespace Game
