#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// One chapter of the chapter map: its picture, and over it a light that
// pulses while the chapter holds the selected level.
class MapChapter : public GameObject {
public:
    explicit MapChapter(int32_t chapter);

    // The picture joins the same screen.
    void OnAdd(Handle screen) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // The light's opacity now, 0 to 1.
    float LightAlpha() const;

    HandleOf<AnimationObject> picture;
    HandleOf<Animation> light;
    float lightLevel = 0.0f;
    float clock = 0.0f;
    bool lit = false;
};

} // namespace Game
