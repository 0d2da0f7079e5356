#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/media/SoundSample.h"
#include "gui/Control.h"
#include "objects/Animation.h"

namespace Game {

// A horizontal slider from 0 to 1 built from six images of a folder: caps,
// an empty bar, a full bar shown up to the value, an indicator and its
// highlight. The pointer sets the value while a touch holds it.
class Slider : public Control {
public:
    // A start value outside [0, 1] starts at 0.
    Slider(const String& folder, float initial);

    // The images, the position (0, 0) and the size they give.
    void LoadImages(const String& folder);

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchMove(const FloatPoint& point, int32_t id) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> leftCap;
    HandleOf<Animation> rightCap;
    HandleOf<Animation> emptyBar;
    HandleOf<Animation> fullBar;
    HandleOf<Animation> indicator;
    HandleOf<Animation> indicatorOver;
    float value = 0.0f;
    bool hovered = false;
    float hoverFade = 0.0f;
    // With the slider's handle after every value the pointer sets.
    Delegate onChange;
    ResourceRef<SoundSample> clickSound;

private:
    // 0 left of the bar, 1 right of it, else the share of the full bar's
    // width, not clamped further.
    void SetFromPointer(float pointerX);
};

} // namespace Game
