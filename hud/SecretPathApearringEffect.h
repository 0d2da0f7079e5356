#pragma once

#include "framework/core/Handle.h"
#include "hud/SplineEffect.h"

namespace Game {

// The sparks that run along a secret path as a totem reveals it, from its
// first point to its last, timed to the chime.
class SecretPathApearringEffect : public SplineEffect {
public:
    // On the current level; the owner is the revealing object, which the
    // flight does not need.
    SecretPathApearringEffect(Handle owner, Handle secretPath);
};

} // namespace Game
