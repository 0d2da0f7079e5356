// STAND-IN until the game object model exists.
#include "objects/GameObject.h"

namespace Game {

void GameObject::OnChar(int32_t, int32_t) {}

void GameObject::OnKeyDown(int32_t, int32_t) {}

void GameObject::OnKeyUp(int32_t, int32_t) {}

} // namespace Game
