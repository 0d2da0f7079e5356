/*
 * Finds the current level's metadata and rolls periodic percentage chances from the elapsed time
 * alone, so a caller keeps no timer.
 */
#include "environment/TimedChance.h"

#include "flow/Level.h"
#include "framework/render/Random.h"
#include "metadata/wrappers/Level.h"

#include <cmath>

namespace Game {

Metadata::Level* CurrentLevelMetadata()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<Metadata::Level>(level->metadata) : nullptr;
}

bool TimedChanceComesUp(float elapsed, float dt, float period, float chance)
{
    if (period == 0.0f || chance == 0.0f) {
        return false;
    }
    // With period 5 and dt 0.02, elapsed 10.01 leaves 0.01 and checks; 10.03 does not, and no
    // random number is drawn.
    return dt >= std::fmod(elapsed, period) && chance >= static_cast<float>(Random::Int(0, 100));
}

} // namespace Game
