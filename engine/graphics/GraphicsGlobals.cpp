/*
 * Defines the one graphics state object that the engine's graphics code shares.
 */
#include "engine/graphics/GraphicsGlobals.h"

GraphicsGlobals gGraphics;
