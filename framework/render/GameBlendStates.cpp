#include "framework/render/GameBlendStates.h"

// Stages off until the first frame begins.
BlendState gGameBlendState(0x65010101);
const BlendState gDefaultBlendState(0x65010404);
