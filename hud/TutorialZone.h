#pragma once

#include "framework/core/Handle.h"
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

    // Registers with the level's tutorial manager.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // Back at the placed position.
    void UpdateBounds() override;

    // The map object or bonus overlapping the zone whose hot spot lies
    // nearest to the zone's; ties keep the earlier one in the level's list.
    Handle FindTarget() const;

    int32_t zoneId = 0;

private:
    bool Overlaps(const GameObject& object) const;
};

} // namespace Game
