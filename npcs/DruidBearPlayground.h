#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

namespace Game {

class DruidBear;
class GameObjectEditor;
class ObjectEditor;

// The druid bear's home on the map: it makes and owns the bear, puts it on
// its first worker point and brings it on and off the screen with itself.
class DruidBearPlayground : public MapObject {
public:
    static constexpr float kSize = 64.0f;

    DruidBearPlayground(ObjectEditor* type, GameObjectEditor* instance);
    ~DruidBearPlayground() override;

    void Init(ObjectEditor* type, GameObjectEditor* instance);
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void UpdateBounds() override;

    HandleOf<DruidBear> bear;
};

} // namespace Game
