#pragma once

#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// The main menu's picture of a comic the player has reached; a click replays
// it. A picture shown for the first time fades in and holds before it takes
// clicks.
class MenuComicsObject : public GameObject {
public:
    MenuComicsObject(int32_t index, bool shown);

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void Update(float dt) override;
    // The type descriptor's touch rectangle on the widest screen.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> image;
    HandleOf<Animation> light;
    bool unlocked = false;
    bool appearing = false;
    float imageAlpha = 0.0f;
    float lightLevel = 0.0f;
    int32_t screenCode = 0;
    // Seconds of rest after the first appearance.
    float hold = 2.0f;
    float pulse = 0.0f;

private:
    void Init(int32_t index, bool shown);
    void UpdateAppearing(float dt);

    // Not the object's type descriptor: the screen would move its touch
    // rectangle by the position, which is that rectangle already.
    ObjectEditor* m_kind = nullptr;
};

} // namespace Game
