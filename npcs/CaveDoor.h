#pragma once

#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// The stone slab before a cave level's hidden room. Opened by the totem, it
// sinks in one second; fully sunk it opens its cells and takes the room top
// of its variant away.
class CaveDoor : public GameObject {
public:
    // The blocking areas: 0 closed, 1 open.
    static constexpr int32_t kClosedArea = 0;
    static constexpr int32_t kOpenArea = 1;

    static constexpr float kTravel = 125.0f;

    explicit CaveDoor(ObjectEditor* type);
    ~CaveDoor() override;

    // Cave levels 32 and 39 have a door.
    static bool HasVariant(int32_t variant);
    // The eased share of the sink at the open amount.
    static float Eased(float amount);

    void Init(ObjectEditor* type);
    void Open();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> image;
    float openAmount = 0.0f;
    float travel = 0.0f;
    uint8_t opening = 0;

private:
    void HideRoomTop() const;
};

} // namespace Game
