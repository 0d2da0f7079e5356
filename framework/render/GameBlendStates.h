#pragma once

#include "engine/graphics/BlendState.h"

// The block that every engine draw call of the game carries: the renderer's
// flushes and the game's own engine calls alike. Each frame starts it from the
// default block; a blend preset replaces it until the preset is cleared.
extern BlendState gGameBlendState;
// In force while no preset is: the texture modulated by the vertex colour,
// alpha-blended over the target.
extern const BlendState gDefaultBlendState;
