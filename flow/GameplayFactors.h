#pragma once

// Process-wide factors of play: every level load resets them, running bonuses
// change them.
namespace Game {

// Points per second of a walking worker.
extern float WorkerWalkSpeed;
extern float WorkSpeedFactor;
extern float ResourceAmountFactor;
extern float ProductionSpeedFactor;

// The values every level starts with.
void ResetGameplayFactors();

} // namespace Game
