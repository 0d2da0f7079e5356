// STAND-IN until the main building is built: the class the level registers,
// the list of the settlement's workers and the door they pass.
#pragma once

#include "buildings/BuildingObject.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"

namespace Game {

// The settlement's main building.
class MainBuilding : public BuildingObject {
public:
    static constexpr float kDoorTime = 0.5f;

    // Opens the door for a unit coming out or closes it behind one going in,
    // with its sound, for half a second.
    void PlayDoor(bool goingIn);
    void Update(float dt) override;

    // The workers, in order.
    Array<Handle> workers;
    bool doorOpen = false;
    float doorTimer = 0.0f;
};

} // namespace Game
