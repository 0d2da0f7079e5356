#pragma once

#include <cstdint>

// Joysticks with the ranges of the desktop joystick calls the engine expects:
// every axis from 0 to 65535 (centre 32767 or 32768), buttons as bits.
namespace platform {

struct JoystickCaps {
    uint32_t xMin = 0;
    uint32_t xMax = 0;
    uint32_t yMin = 0;
    uint32_t yMax = 0;
    uint32_t buttons = 0;
};

struct JoystickPos {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t z = 0;
    uint32_t buttons = 0; // bit i: button i + 1 held
};

// How many joysticks are connected.
uint32_t JoystickDeviceCount();
// False when joystick `id` (0-based) does not answer.
bool GetJoystickCaps(int id, JoystickCaps& caps);
bool GetJoystickPos(int id, JoystickPos& pos);

} // namespace platform
