#include "npcs/Trader9.h"

namespace Game {

Trader9::Trader9() = default;

} // namespace Game
