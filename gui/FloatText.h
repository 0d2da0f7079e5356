#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/render/Color.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// The short-lived label over an object when resources change hands: a text
// such as "+5" with the resource's icon after it. Once shown it pops in,
// rises 20 points per second, fades out and takes itself off the screen.
// Drawn in map space.
class FloatText : public GameObject {
public:
    // The text laid out in the float-text font; an empty icon path gives no
    // icon, one that names no image throws ProgramError naming it.
    FloatText(const WString& text, const String& iconPath, Color colour);

    void Init(const WString& text, const String& iconPath, Color colour);
    // Centred on the point, on the current screen, rising.
    void Show(const FloatPoint& point);
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    Handle text;
    HandleOf<Animation> icon;
    Color colour;
    // From Show until the rise ends.
    bool active = false;
    float alpha = 0.0f;
    float pop = 0.0f;
    // -1 until shown, then 0 to 1 over the rise.
    float life = -1.0f;
};

} // namespace Game
