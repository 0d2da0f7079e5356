#include "framework/main/VideoMode.h"

#include "engine/app/App.h"
#include "framework/main/GameInput.h"

#include <algorithm>
#include <cmath>

VideoModeState gVideoMode;

namespace {

constexpr int kColourBits = 32;
constexpr int kDefaultSync = -1;
// Desktops up to this aspect get the plain 4:3 virtual screen.
constexpr float kWidestPlainAspect = 1.5f;

int NoDevice(int, int, int, bool, int)
{
    return 0;
}

// The desktop's aspect at the virtual height, rounded to whole points with an
// exact half rounding down, then doubled so both bars are equally wide. The
// limits apply before the conversion, so a desktop without a height cannot
// overflow it.
int WideVirtualWidth(float aspect)
{
    const float t = std::clamp(aspect * (kVirtualHeight / 2), kVirtualHeight / 2.0f,
                               kWidestVirtualWidth / 2.0f);
    const float whole = std::floor(t);
    return 2 * static_cast<int>(t - whole > 0.5f ? std::ceil(t) : whole);
}

} // namespace

VideoDeviceCalls gVideoDevice = {appGetDesktopSize, NoDevice};

void ChooseVideoMode(bool fullScreen)
{
    int desktopWidth = 0;
    int desktopHeight = 0;
    gVideoDevice.getDesktopSize(desktopWidth, desktopHeight);
    const float aspect = static_cast<float>(desktopWidth) / static_cast<float>(desktopHeight);
    // Written so that an unknown desktop (0 x 0) takes the plain mode too.
    if (!(aspect > kWidestPlainAspect) || !fullScreen) {
        gVideoDevice.init(kVirtualWidth, kVirtualHeight, kColourBits, fullScreen, kDefaultSync);
        gWidescreen = false;
        gWidescreenOffset = 0;
        return;
    }
    const int width = WideVirtualWidth(aspect);
    gWidescreenOffset = (width - kVirtualWidth) / 2;
    gVideoDevice.init(width, kVirtualHeight, kColourBits, fullScreen, kDefaultSync);
    gWidescreen = true;
}

void SetFullscreen(bool on)
{
    gVideoMode.fullScreen = on;
    ClearKeyStates();
    if (!gVideoMode.chosen) {
        ChooseVideoMode(on);
        gVideoMode.chosen = true;
    } else {
        gVideoMode.pending = true;
    }
}
