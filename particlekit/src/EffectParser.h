#pragma once

#include "EmitterParams.h"

#include <string>
#include <vector>

namespace PyroParticles {

inline constexpr int kMaxEmitters = 32;
inline constexpr int kMaxCurveKeys = 32;
inline constexpr int kMaxParticlesPerEmitter = 10000;

// The emitters of a .pyro document (FORMAT.md); LoadError naming the first
// fault when the text is not a valid effect.
std::vector<EmitterParams> ParseEffect(const std::string& text);

} // namespace PyroParticles
