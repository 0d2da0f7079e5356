#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/WString.h"
#include "framework/media/Font.h"
#include "framework/render/Color.h"
#include "framework/render/FormattedText.h"
#include "gui/Control.h"

#include <cstdint>

namespace Game {

// A text in a colour, sized to its layout, whose alpha a fade scales.
class Label : public Control {
public:
    // In the main font.
    Label(const WString& text, Color colour);
    Label(const WString& text, const ResourceRef<Font>& font, Color colour);

    void Init(const WString& text, const ResourceRef<Font>& font, Color colour);
    // Wrapped at wrapWidth when it is above 0, else one line; the size
    // follows the layout, the position stays.
    void SetText(const WString& newText, int32_t wrapWidth);

    // The fade moves by dt / fadeDuration towards fadingIn.
    void Update(float dt) override;
    // At the truncated position; visible is not honoured.
    void Draw(Renderer* renderer) override;

    HandleOf<FormattedText> layout;
    ResourceRef<Font> font;
    Color color;
    bool fadingIn = true;
    float fade = 1.0f;
    float fadeDuration = 1.0f;
    WString text;
};

} // namespace Game
