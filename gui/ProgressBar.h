#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "gui/Control.h"
#include "objects/Animation.h"

namespace Game {

// A horizontal bar filling from left to right as its value goes from 0 to 1,
// drawn from the five images of a folder. Loading screens add a caption that
// gives way to a pulsing key prompt once the bar is full.
class ProgressBar : public Control {
public:
    ProgressBar(float kept, const String& folder, bool isVisible);

    // The images, then the size that the caps and the middle give.
    void Init(const String& folder, bool isVisible, float kept);
    // Clamped to [0, 1].
    void SetValue(float v);

    void Update(float dt) override;
    // The children first, under the bar.
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> sideEmpty;
    HandleOf<Animation> sideFull;
    HandleOf<Animation> shine;
    HandleOf<Animation> empty;
    HandleOf<Animation> full;
    bool showText = false;
    bool waitForKey = false;
    float value = 0.0f;
    float visibleFade = 0.0f;
    float activeFade = 0.0f;
    float keptValue = 0.0f;
    float pulse = 0.0f;

private:
    void DrawFill(Renderer* renderer, float left, Color colour) const;
    void DrawCaption(Renderer* renderer, float left, float capHeight) const;
};

} // namespace Game
