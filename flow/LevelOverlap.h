#pragma once

#include "framework/render/FloatRect.h"

namespace Game {

class GameObject;

// The rectangle two rectangles share; {0, 0, 0, 0} when they are apart in
// either direction. Touching along an edge gives a width or a height of 0.
FloatRect Overlap(const FloatRect& a, const FloatRect& b);
// What an object covers as a blocker: its touch rectangle unless both sizes
// are 0, then its own; a tree only the lower middle of that.
FloatRect BlockerRect(const GameObject& object);
// What an object offers as a target: its touch rectangle only when both
// sizes are set, else its own.
FloatRect TargetRect(const GameObject& object);

} // namespace Game
