#pragma once

namespace Game::Metadata {
class Level;
}

namespace Game {

// The current level's metadata wrapper; null without a level.
Metadata::Level* CurrentLevelMetadata();
// Whether a check falls on this update (the one in which elapsed passes a
// multiple of the period, and the very first) and the chance in percent
// comes up. A zero period or chance never checks and draws nothing.
bool TimedChanceComesUp(float elapsed, float dt, float period, float chance);

} // namespace Game
