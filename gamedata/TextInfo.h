#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/media/Font.h"
#include "framework/render/Color.h"
#include "framework/render/ColorTween.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/Tween.h"
#include "gui/Thickness.h"

#include <cstdint>

class Renderer;

namespace Game {

// A label of pop-ups, tool tips and shop bars: a text laid out in a font, an
// icon animation, or both, at an offset, in a colour, fading in and out. Its
// owner advances the tweens and draws it.
class TextInfo : public __BaseClass__ {
public:
    // A label showing the text in the font.
    TextInfo(const WString& text, const ResourceRef<Font>& font, int32_t x, int32_t y,
             Color colour);
    // A label showing the animation of that name.
    TextInfo(const String& path, int32_t x, int32_t y);

    // Shows the text (the icon stays) in the colour, at the offset, fully visible.
    void SetText(const WString& text, const ResourceRef<Font>& font, int32_t x, int32_t y,
                 Color colour);
    // Shows the animation (the text stays) in white, at the offset, fully visible.
    void SetAnimation(const String& path, int32_t x, int32_t y);

    // --- Fading and drawing, which the owner runs every step and frame.

    // Turns the fade towards Visible (from where it stands), then advances
    // the offset, the fade and the colour. Inline: most labels rest at the
    // ends of their tweens, where a step leaves them, and the shop's buttons
    // run every label they hold in every step.
    void UpdateFades(float dt)
    {
        if (Fade.end != (Visible ? 1.0f : 0.0f) || !X.Rests(dt) || !Y.Rests(dt) ||
            !Fade.Rests(dt) || !Colour.Rests(dt)) {
            MoveFades(dt);
        }
    }
    // The colour the label draws in: the colour now, its alpha scaled by the
    // low byte of the fade x 255.
    Color DrawColour() const;
    // The text and the icon at the position plus the offset now.
    void DrawText(Renderer* renderer, const FloatPoint& position) const;

    Handle Text;      // a FormattedText, or none
    Handle Animation; // a Game::Animation, or none
    ColorTween Colour{Color::White, Color::White, 1.0f, 1.0f, Tween::EaseOutMode};
    Tween X{0.0f, 0.0f, 1.0f, 1.0f, Tween::EaseOutMode};
    Tween Y{0.0f, 0.0f, 1.0f, 1.0f, Tween::EaseOutMode};
    // Opacity: 1 shown, 0 hidden.
    Tween Fade{0.0f, 0.0f, 1.0f, 1.0f, Tween::EaseOutMode};
    // The label is to be shown; the fade runs towards it.
    bool Visible = false;
    Thickness Margins;

private:
    // The offset and the fade at their ends, visible.
    void Place(int32_t x, int32_t y);
    // UpdateFades for a label that does not rest.
    void MoveFades(float dt);
};

} // namespace Game
