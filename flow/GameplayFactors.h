#pragma once

// Process-wide factors of play: every level load resets them, running bonuses
// change them.
namespace Game {

// Points per second of a walking worker, and what it starts at.
extern float WorkerWalkSpeed;
constexpr float kDefaultWalkSpeed = 175.0f;
extern float WorkSpeedFactor;
extern float ResourceAmountFactor;
extern float ProductionSpeedFactor;

// The values every level starts with.
void ResetGameplayFactors();

} // namespace Game
