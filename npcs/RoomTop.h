#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// The picture over a cave level's hidden room: it catches the touches aimed
// at the room until the cave door of its variant has sunk, then fades away.
class RoomTop : public GameObject {
public:
    static constexpr int32_t kFirstCave = 32;
    static constexpr int32_t kSecondCave = 39;
    // Below this alpha a fading top lets touches through.
    static constexpr float kTouchAlpha = 0.25f;

    explicit RoomTop(ObjectEditor* type);
    ~RoomTop() override;

    // The picture of the cave level of the variant.
    static String CaveImage(int32_t variant, const char* name);

    void Init(ObjectEditor* type);
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> image;
    float alpha = 1.0f;
    uint8_t shown = 1;
};

} // namespace Game
