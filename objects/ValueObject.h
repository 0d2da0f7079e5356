#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/Font.h"
#include "framework/render/Tween.h"
#include "objects/GameObject.h"
#include "objects/TextObject.h"

#include <cstdint>

namespace Game {

// A counter of the level's interface: a number that eases to its new value,
// or for the people counter "free / total". Its label is an object of the
// screen of its own and draws itself.
class ValueObject : public GameObject {
public:
    // A plain counter showing the value.
    ValueObject(const Handle& screen, int32_t value, const ResourceRef<Font>& font,
                const char* name, int32_t layer);
    // The people counter: total - value over total.
    ValueObject(const Handle& screen, int32_t value, int32_t total, const ResourceRef<Font>& font,
                const char* name, int32_t layer);

    void SetNumberText(int32_t value);
    void SetFractionText(int32_t value, int32_t total);
    // Relabels when the shown number changes, and every step while the total eases.
    void Update(float dt) override;

    HandleOf<TextObject> label;
    int32_t shown = 0;
    int32_t base = 0;
    // The people counter's total; -1 for a plain counter.
    Tween total;
    // The change since the start; its value is the change shown now.
    Tween delta;

private:
    void MakeLabel(const Handle& screen, const ResourceRef<Font>& font, const char* name,
                   int32_t layer, int32_t value, float totalValue);
};

} // namespace Game
