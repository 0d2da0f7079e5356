// STAND-IN until the player profile file is built: nothing is written.
#include "flow/Game.h"

namespace Game {

void Game::SavePlayers() {}

} // namespace Game
