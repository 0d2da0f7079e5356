#pragma once

#include <cstdint>

namespace Game {

class GameScreen;

// The sixteen sunshine effects of the title screen and the main menu, each
// already under way, at the placements "Objects\MainMenu\sunshine_0".."_15".
void AddSunshineEffects(GameScreen& screen, int32_t layer);

} // namespace Game
