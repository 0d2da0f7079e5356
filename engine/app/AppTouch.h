#pragma once

#include <cstdint>

#include "engine/app/TouchList.h"

extern TouchList gTouches;

// Touches made from the left button (SimulateMultitouch 1) or from the held
// digit keys (2) for a mouse message (512, 513 or 514) at its window point.
void appSimulateTouches(uint32_t message, int32_t lParam);
// Key 0 is the left button; positions are virtual points.
void appOnTouchDown(uint32_t key, int x, int y);
void appOnTouchUp(uint32_t key, int x, int y);
void appOnTouchMove(uint32_t key, int x, int y);
