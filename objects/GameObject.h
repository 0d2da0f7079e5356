// STAND-IN until the game object model exists: only the keyboard operations.
#pragma once

#include "framework/core/BaseClass.h"

#include <cstdint>

namespace Game {

// Base of every object a screen shows and routes input to.
class GameObject : public __BaseClass__ {
public:
    // A typed character for the object that holds the keyboard focus.
    virtual void OnChar(int32_t code, int32_t flags);
    virtual void OnKeyDown(int32_t key, int32_t flags);
    // A key release for the object that holds the keyboard focus.
    virtual void OnKeyUp(int32_t key, int32_t flags);
};

} // namespace Game
