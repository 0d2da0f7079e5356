#include "buildings/MainBuilding.h"

#include "framework/core/String.h"
#include "framework/media/Resources.h"

#include <algorithm>

namespace Game {

void MainBuilding::PlayDoor(bool goingIn)
{
    doorOpen = !goingIn;
    doorTimer = kDoorTime;
    if (auto sound =
            Resources::GetSound(String(goingIn ? "building_ppl_in" : "building_ppl_out"))) {
        sound->PlayAt({x + w / 2.0f, y + h / 2.0f}, false);
    }
}

void MainBuilding::Update(float dt)
{
    BuildingObject::Update(dt);
    if (doorTimer > 0.0f) {
        doorTimer = std::max(doorTimer - dt, 0.0f);
        doorOpen = doorOpen && doorTimer > 0.0f;
    }
}

} // namespace Game
