// STAND-IN until floating texts are built: the text, icon and colour of a
// resource change, placed on the current screen for a little over a second.
#pragma once

#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"
#include "objects/GameObject.h"

namespace Game {

// A short-lived label over an object.
class FloatText : public GameObject {
public:
    FloatText(const WString& label, const String& iconPath, Color colour);

    // Centred on the point, whole pixels, on the current screen.
    void Show(const FloatPoint& point);
    // Leaves the screen once its time is up.
    void Update(float dt) override;

    WString text;
    String icon;
    Color colour;
    bool active = false;
    // -1 until shown, then 0..1.
    float life = -1.0f;
};

} // namespace Game
