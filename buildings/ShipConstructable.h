#pragma once

#include "buildings/Ship.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"

#include <cstdint>

namespace Game {

class GameObjectEditor;
class ObjectEditor;

// A ship that workers build on the water in one job: the bare hull grows
// into the finished ship while they work, with dust rising from it, and the
// level's "build ship" goal advances. A south-west ship waits hidden until
// the ship place of its order is repaired; a decoration ship stands finished.
class ShipConstructable : public Ship {
public:
    static constexpr int32_t kBuildShipGoal = 69;

    ShipConstructable(ObjectEditor* type, GameObjectEditor* instance);
    ~ShipConstructable() override;

    void Init(ObjectEditor* type, GameObjectEditor* instance);
    // Nothing at all while hidden; else the voyage and the dust at the centre.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // Orders the build.
    void DoAction() override;

    void OnBuildStarted(Handle task);
    void OnBuildFinished(Handle task);

    Array<Handle> buildDust;
    // False: neither updated, drawn nor touched.
    bool active = true;
};

} // namespace Game
