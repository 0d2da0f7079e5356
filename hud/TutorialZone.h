// STAND-IN until the tutorial is built: the zone does not register with the
// tutorial manager.
#pragma once

#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class GameObjectEditor;
class ObjectEditor;

// A numbered place on the level that a tip points through; it draws nothing
// and takes no pointer input.
class TutorialZone : public GameObject {
public:
    // The placed object's order is the zone's number.
    TutorialZone(ObjectEditor* type, GameObjectEditor* placed);

    // Back at the placed position.
    void UpdateBounds() override;

    int32_t zoneId = 0;
};

} // namespace Game
