// STAND-IN until the main building is built: the class the level registers,
// its set-up on the building base, the settlement's workers with the first
// one at the door, the door they pass and the counter in front.
#pragma once

#include "buildings/BuildingObject.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"

namespace Game {

// The settlement's main building.
class MainBuilding : public BuildingObject {
public:
    static constexpr float kDoorTime = 0.5f;

    MainBuilding() : MainBuilding(nullptr, nullptr) {}
    MainBuilding(ObjectEditor* type, GameObjectEditor* instance);

    // Never burns; complete from the start; its looks are the base record's.
    void Init(ObjectEditor* type, GameObjectEditor* instance);

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // The workers' jobs lead back here: the list goes, or neither is freed.
    void Unlink() override;
    void Update(float dt) override;

    // The sound plays unless the door is already open (or shut) and its
    // timer still runs; the timer restarts either way.
    void OpenDoor();
    void CloseDoor();

    // The workers, in order.
    Array<Handle> workers;
    Handle workersCounter;
    bool doorOpen = false;
    float doorTimer = 0.0f;

private:
    void AddFirstWorker(Handle screen);
    void PassDoor(bool open, const char* sound);
};

} // namespace Game
