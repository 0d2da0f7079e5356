#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/media/SoundSample.h"
#include "gui/Control.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// A two-state switch: a template image ("normal", "over", "checked") with a
// black caption to its right. A release anywhere after a press toggles it.
class CheckBox : public Control {
public:
    explicit CheckBox(const String& folder);
    CheckBox(const String& folder, bool on, const WString& text, float spacing);

    // The faces and the normal image's bounding rectangle as the rectangle;
    // a template without a normal image is a ProgramError.
    void LoadTemplate(const String& folder);
    void Init(const String& folder);
    // Wider than the image by the caption's width and the gap.
    void Init(const String& folder, bool on, const WString& text, float spacing);
    // The width follows the caption's.
    void SetText(const WString& text);

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    // A disabled box keeps its fades.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> normalImage;
    HandleOf<Animation> overImage;
    HandleOf<Animation> checkImage;
    bool enabled = true;
    bool isChecked = false;
    bool pressed = false;
    float gap = 4.0f;
    WString caption;
    // With the box's handle when a release turns it on, before onToggled.
    Delegate onChecked;
    Delegate onToggled;
    float hoverFade = 0.0f;
    float checkFade = 0.0f;
    ResourceRef<SoundSample> clickSound;

private:
    void InitState();
    void DrawCaption(Renderer* renderer, Color colour) const;
};

} // namespace Game
