#pragma once

#include "environment/Particle.h"

#include <cstdint>

namespace Game {

// The fall of a level-end window or caption letter onto its line and the
// three ever lower bounces after it.
constexpr int32_t kDropImpacts = 4;

// Starts a fall from y with no launch speed.
void StartDrop(Particle& drop, float x, float y);
// One step of the fall under gravity (points per second squared, y down);
// nothing once the last impact is done. The item rests where the last impact
// found it, not snapped to the line.
void StepDrop(Particle& drop, float dt, float gravity, float restY);
bool DropLanded(const Particle& drop);

} // namespace Game
