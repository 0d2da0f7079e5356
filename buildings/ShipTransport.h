#pragma once

#include "buildings/Ship.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

class GameObjectEditor;
class ObjectEditor;

// A ship that comes and goes along the level's splines. Cargo ships form a
// chain by their order: the first sails in at the start, rings and waits to
// be loaded; workers carry goods aboard while the cargo shows on deck; then
// the "load cargo ship" goal advances, the ship sails off along its undock
// path and the next one sets out six seconds later. Evacuation ships wait
// for the level's ending to fetch the settlers.
class ShipTransport : public Ship {
public:
    static constexpr int32_t kLoadCargoShipGoal = 82;
    // The next cargo ship waits this long after a loading.
    static constexpr float kNextShipDelay = 6.0f;

    ShipTransport(ObjectEditor* type, GameObjectEditor* instance);
    ~ShipTransport() override;

    void Init(ObjectEditor* type, GameObjectEditor* instance);
    // The ship, then the cargo over it in every pass.
    void Draw(Renderer* renderer) override;
    // Orders the loading.
    void DoAction() override;

    void OnLoadStarted(Handle task);
    void OnLoadFinished(Handle task);
    // Docked: the walk grid again, the undock path next, the bell, clickable.
    void OnArrived(Handle ship);

    // Empty for evacuation ships.
    HandleOf<Animation> cargoImage;
    // 1 cargo, 0 evacuation.
    int32_t cargoShip = 0;

private:
    void InitCargo(const Look& look);
    // The cargo ship whose order follows this one's sets out after the delay.
    void StartNextShip() const;
};

} // namespace Game
