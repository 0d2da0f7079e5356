/*
 * Defines the global gameplay multipliers and their reset; a new factor needs its starting value
 * in both places.
 */
#include "flow/GameplayFactors.h"

namespace Game {

float WorkerWalkSpeed = kDefaultWalkSpeed;
float WorkSpeedFactor = 1.0f;
float ResourceAmountFactor = 1.0f;
float ProductionSpeedFactor = 1.0f;

void ResetGameplayFactors()
{
    WorkerWalkSpeed = kDefaultWalkSpeed;
    WorkSpeedFactor = 1.0f;
    ResourceAmountFactor = 1.0f;
    ProductionSpeedFactor = 1.0f;
}

} // namespace Game
