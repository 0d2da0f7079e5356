/*
 * Works out which rectangle an object presents as a blocker or as a target, choosing between its
 * descriptor's touch rectangle and its own bounds, and intersects two rectangles.
 */
#include "flow/LevelOverlap.h"

#include "descriptors/KindEditor.h"
#include "objects/GameObject.h"

#include <algorithm>

namespace Game {

namespace {

// Reads typeDescriptor untested; both callers establish first that it is not null.
FloatRect TouchRect(const GameObject& object)
{
    const ObjectEditor& type = *object.typeDescriptor;
    return {object.x + type.TouchX, object.y + type.TouchY, type.TouchWidth, type.TouchHeight};
}

FloatRect OwnRect(const GameObject& object)
{
    return {object.x, object.y, object.w, object.h};
}

} // namespace

FloatRect Overlap(const FloatRect& a, const FloatRect& b)
{
    const float left = std::max(a.x, b.x);
    const float right = std::min(a.Right(), b.Right());
    const float top = std::max(a.y, b.y);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    // Strictly below zero, so x 0 to 10 against 10 to 20 still passes with left 10 and width 0.
    if (right - left < 0.0f || bottom - top < 0.0f) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    return {left, top, right - left, bottom - top};
}

FloatRect BlockerRect(const GameObject& object)
{
    const ObjectEditor* type = object.typeDescriptor;
    FloatRect rect = type != nullptr && (type->TouchWidth != 0.0f || type->TouchHeight != 0.0f)
                         ? TouchRect(object)
                         : OwnRect(object);
    // A tree of 100 by 80 at 0, 0 blocks only the 50 by 20 rectangle that starts at 25, 60.
    if (type != nullptr && type->GetType() == TreeEditor::kType) {
        rect = {rect.x + rect.width / 4.0f, rect.y + rect.height * 3.0f / 4.0f, rect.width / 2.0f,
                rect.height / 4.0f};
    }
    return rect;
}

FloatRect TargetRect(const GameObject& object)
{
    const ObjectEditor* type = object.typeDescriptor;
    return type != nullptr && type->TouchWidth != 0.0f && type->TouchHeight != 0.0f
               ? TouchRect(object)
               : OwnRect(object);
}

} // namespace Game
