/*
 * Shows a number that moves to its target through tweens. The constructors put both tweens at rest
 * and add a label to the screen; Update advances them and rewrites the label, using shown to skip
 * steps on which the number stays the same.
 */
#include "objects/ValueObject.h"

#include "flow/GameScreen.h"
#include "framework/core/New.h"

namespace Game {

namespace {

// Equal start and end are what Update takes as not changing.
Tween AtRest(float value)
{
    return Tween{value, value, 1.0f, 1.0f, Tween::EaseOutMode};
}

} // namespace

ValueObject::ValueObject(const Handle& screen, int32_t value, const ResourceRef<Font>& font,
                         const char* name, int32_t layer)
{
    // The label has to exist before its text can be set.
    MakeLabel(screen, font, name, layer, value, -1.0f);
    SetNumberText(value);
}

ValueObject::ValueObject(const Handle& screen, int32_t value, int32_t total,
                         const ResourceRef<Font>& font, const char* name, int32_t layer)
{
    MakeLabel(screen, font, name, layer, value, static_cast<float>(total));
    SetFractionText(value, total);
}

void ValueObject::MakeLabel(const Handle& screen, const ResourceRef<Font>& font, const char* name,
                            int32_t layer, int32_t value, float totalValue)
{
    delta = AtRest(0.0f);
    total = AtRest(totalValue);
    shown = base = value;
    label = New<TextObject>(WString(), font, name);
    label->colour = Color::Black;
    label->layer = layer;
    GameScreen::Add(screen, label);
}

void ValueObject::SetNumberText(int32_t value)
{
    label->text = WString::FromInt(value);
    label->Relayout();
}

void ValueObject::SetFractionText(int32_t value, int32_t totalValue)
{
    // A value of 3 out of 10 reads "7 / 10".
    label->text =
        WString::FromInt(totalValue - value) + WString(u" / ") + WString::FromInt(totalValue);
    label->Relayout();
}

void ValueObject::Update(float dt)
{
    delta.Advance(dt);
    // Read before Advance, so a step that ends the easing still relabels.
    const bool changing = total.start != total.end;
    total.Advance(dt);
    // The cast drops the fraction towards zero: with base 10, a delta of 2.9 shows 12 and one of
    // -2.9 shows 8.
    const int32_t value = static_cast<int32_t>(delta.GetValue()) + base;
    if (value == shown && !changing) {
        return;
    }
    shown = value;
    // The label shows the total's target at once, not its eased value.
    if (total.GetValue() >= 0.0f) {
        SetFractionText(value, static_cast<int32_t>(total.end));
    } else {
        SetNumberText(value);
    }
}

} // namespace Game
