/*
 * Polls SDL joysticks and reports them in the ranges of the desktop calls. Both queries go through
 * OpenJoystick, which starts SDL's joystick subsystem if needed and caches handles by device
 * index. They return false when no handle can be had, leaving the output untouched.
 */
#include "platform/window/Joystick.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

constexpr uint32_t kAxisMax = 65535;
constexpr int kMaxButtons = 32;

bool EnsureJoysticks()
{
    return SDL_WasInit(SDL_INIT_JOYSTICK) != 0 || SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

// Opened on first use and kept open: the engine polls every frame.
SDL_Joystick* OpenJoystick(int id)
{
    // A failed open leaves a null entry, so the next call tries again; a detached device is
    // reopened the same way.
    static std::map<int, SDL_Joystick*> opened;
    if (!EnsureJoysticks() || id < 0 || id >= SDL_NumJoysticks()) {
        return nullptr;
    }
    SDL_Joystick*& joystick = opened[id];
    if (joystick == nullptr || SDL_JoystickGetAttached(joystick) == SDL_FALSE) {
        joystick = SDL_JoystickOpen(id);
    }
    return joystick;
}

uint32_t Axis(SDL_Joystick* joystick, int axis)
{
    if (axis >= SDL_JoystickNumAxes(joystick)) {
        // A missing axis reads as centred (32767) rather than pushed to one end.
        return kAxisMax / 2;
    }
    // Shifts the signed range to start at 0: -32768 becomes 0, 0 becomes 32768 and 32767 becomes
    // 65535.
    return static_cast<uint32_t>(SDL_JoystickGetAxis(joystick, axis) + 32768);
}

} // namespace

uint32_t JoystickDeviceCount()
{
    return EnsureJoysticks() ? static_cast<uint32_t>(std::max(SDL_NumJoysticks(), 0)) : 0;
}

bool GetJoystickCaps(int id, JoystickCaps& caps)
{
    SDL_Joystick* joystick = OpenJoystick(id);
    if (joystick == nullptr) {
        return false;
    }
    caps = {0, kAxisMax, 0, kAxisMax,
            static_cast<uint32_t>(std::clamp(SDL_JoystickNumButtons(joystick), 0, kMaxButtons))};
    return true;
}

bool GetJoystickPos(int id, JoystickPos& pos)
{
    SDL_Joystick* joystick = OpenJoystick(id);
    if (joystick == nullptr) {
        return false;
    }
    // Refreshes the state read below, so polling works without SDL events being pumped.
    SDL_JoystickUpdate();
    pos = {Axis(joystick, 0), Axis(joystick, 1), Axis(joystick, 2), 0};
    // The cap at 32 keeps the shift below within the 32-bit mask.
    int buttons = std::min(SDL_JoystickNumButtons(joystick), kMaxButtons);
    for (int i = 0; i < buttons; ++i) {
        if (SDL_JoystickGetButton(joystick, i) != 0) {
            pos.buttons |= 1u << i;
        }
    }
    return true;
}

} // namespace platform
