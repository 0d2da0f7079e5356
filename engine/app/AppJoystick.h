#pragma once

#include "platform/window/Joystick.h"
#include "platform/window/Messages.h"

// The first joystick that answers drives keys: buttons 1 to 4 and the two
// axes become key presses and releases sent to the engine window.
struct JoystickState {
    int id = -1; // none
    platform::JoystickPos previous;
    platform::JoystickCaps caps;
    platform::WindowHandle window = platform::WindowHandle::None;
};

extern JoystickState gJoystick;

// Key codes the joystick sends.
constexpr uint32_t kJoystickButtonKeys[] = {10, 11, 14, 15};
constexpr uint32_t kJoystickLeftKey = 59;
constexpr uint32_t kJoystickRightKey = 58;
constexpr uint32_t kJoystickUpKey = 60;
constexpr uint32_t kJoystickDownKey = 61;

void appJoystickInit(platform::WindowHandle window);
// One reading compared with the previous one; nothing without a joystick.
void appJoystickPoll();
// Sends the key changes of one axis between two centred readings.
void appJoystickButtonToKey(int previous, int current, uint32_t negativeKey, uint32_t positiveKey);
