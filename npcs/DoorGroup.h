#pragma once

#include <cstdint>

namespace Game {

class Fire;
class GameObject;

// Levers, doors and torches belong together by the equal "order" of their
// placements.

// The placement's "order"; -1 without a placement.
int32_t GroupOf(const GameObject& object);
// Lights or puts out every fire of the group on the current level; the last
// one in level order, null when the group has none.
Fire* SetGroupFires(int32_t group, bool lit);

} // namespace Game
