/*
 * Turns joystick changes into key messages for the engine window, where they take the same path as
 * keyboard keys. Init picks a device and stores a first reading; each poll compares a new reading
 * with the stored one, sends the differences and stores the new one.
 */
#include "engine/app/AppJoystick.h"

#include "platform/window/MessageLoop.h"

#include <iterator>

JoystickState gJoystick;

namespace {

constexpr int32_t kPressData = 15;
constexpr int kAxisDeadShift = 5;

void SendKey(uint32_t message, uint32_t key, int32_t lParam)
{
    platform::SendMessage(gJoystick.window, message, key, lParam);
}

void SendButtonChanges(uint32_t previous, uint32_t current)
{
    for (uint32_t bit = 0; bit < std::size(kJoystickButtonKeys); ++bit) {
        uint32_t mask = 1u << bit;
        // Only edges are sent. Going from buttons 0b0001 to 0b0010 sends a release of key 10, then
        // a press of key 11.
        if ((current & mask) != 0 && (previous & mask) == 0) {
            SendKey(platform::WM_KEYDOWN, kJoystickButtonKeys[bit], kPressData);
        } else if ((current & mask) == 0 && (previous & mask) != 0) {
            SendKey(platform::WM_KEYUP, kJoystickButtonKeys[bit], kPressData);
        }
    }
}

} // namespace

void appJoystickInit(platform::WindowHandle window)
{
    gJoystick.window = window;
    if (platform::JoystickDeviceCount() == 0) {
        return;
    }
    for (int id : {0, 1}) {
        // The first reading is the baseline, so a button already held at start sends no press
        // until it is released and pressed again.
        if (platform::GetJoystickPos(id, gJoystick.previous)) {
            gJoystick.id = id;
            platform::GetJoystickCaps(id, gJoystick.caps);
            return;
        }
    }
}

void appJoystickPoll()
{
    platform::JoystickPos current;
    if (gJoystick.id < 0 || !platform::GetJoystickPos(gJoystick.id, current)) {
        return;
    }
    SendButtonChanges(gJoystick.previous.buttons, current.buttons);
    // The X half range centres both axes.
    int half = static_cast<int>((gJoystick.caps.xMax - gJoystick.caps.xMin) >> 1);
    auto centred = [half](uint32_t position) { return static_cast<int>(position) - half; };
    appJoystickButtonToKey(centred(gJoystick.previous.x), centred(current.x), kJoystickLeftKey,
                           kJoystickRightKey);
    appJoystickButtonToKey(centred(gJoystick.previous.y), centred(current.y), kJoystickUpKey,
                           kJoystickDownKey);
    gJoystick.previous = current;
}

void appJoystickButtonToKey(int previous, int current, uint32_t negativeKey, uint32_t positiveKey)
{
    // The shift drops small deflections: 31 becomes 0 and counts as centred, while 40 becomes 1
    // and counts as pushed.
    int p = previous >> kAxisDeadShift;
    int c = current >> kAxisDeadShift;
    // Releases go before presses, so a swing straight from 3 to -2 lets go of the positive key
    // before pressing the negative one.
    if (p > 0 && c <= 0) {
        SendKey(platform::WM_KEYUP, positiveKey, 0);
    }
    if (p < 0 && c >= 0) {
        SendKey(platform::WM_KEYUP, negativeKey, 0);
    }
    if (p >= 0 && c < 0) {
        SendKey(platform::WM_KEYDOWN, negativeKey, kPressData);
    } else if (p <= 0 && c > 0) {
        SendKey(platform::WM_KEYDOWN, positiveKey, kPressData);
    }
}
