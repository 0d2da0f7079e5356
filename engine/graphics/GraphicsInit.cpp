/*
 * Starts and ends the graphics device and answers queries about it. grInit restyles the window,
 * tears down the previous device with grDone(true), reads the card's abilities, creates the new
 * device and reloads the kept objects onto it. The results live in gGraphics, except the
 * full-screen flag, which is in gAppState. Failure takes two forms: a return code from 1 to 3, or
 * an AppExit thrown after a message box when the window or the device is missing.
 */
#include "engine/graphics/Graphics.h"

#include "engine/app/App.h"
#include "engine/app/AppExit.h"
#include "engine/app/AppMessages.h"
#include "engine/app/AppState.h"
#include "engine/config/Config.h"
#include "engine/config/Log.h"
#include "engine/graphics/DeviceObjects.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/Rounding.h"

#include <algorithm>
#include <bit>

using namespace platform;

namespace {

// Popup, visible, clip siblings and children, minimise box; the windowed
// style adds caption, system menu and maximise box.
constexpr uint32_t kFullScreenStyle = 0x96020000;
constexpr uint32_t kWindowedStyle = 0x96CB0000;
constexpr int kMaxAtlasSize = 512;

bool IsEngineWindow(WindowHandle window)
{
    // The test for None is needed because gAppState.window can be None too, and two None handles
    // would compare equal.
    return window != WindowHandle::None && window == gAppState.window;
}

bool IsCurrentMode(int width, int height, int bits, bool fullScreen)
{
    // The device test matters after grDone, which leaves the old size and depth in gGraphics;
    // without it a closed device could pass for the current mode.
    return gGraphics.device && width == gGraphics.virtualWidth &&
           height == gGraphics.virtualHeight && bits == gGraphics.bits &&
           fullScreen == (gAppState.fullScreen != 0);
}

// The program ends with status 0 once the user has read the box.
[[noreturn]] void ExitWithWarning(const char* text)
{
    appWarning(text, "Error", 0);
    throw AppExit(text, 0);
}

// The engine's own window, hidden while the device changes and restyled for
// the new mode.
void PrepareEngineWindow(WindowHandle deviceWindow, bool fullScreen)
{
    if (!IsEngineWindow(deviceWindow)) {
        return;
    }
    ShowWindow(deviceWindow, SW_HIDE);
    // gAppState.fullScreen still holds the previous mode here, so grInit has to call this before
    // it stores the new flag.
    if (fullScreen != (gAppState.fullScreen != 0)) {
        SetWindowStyle(deviceWindow, fullScreen ? kFullScreenStyle : kWindowedStyle);
    }
}

void ReadCaps()
{
    gGraphics.caps = gGraphics.adapter->GetDeviceCaps();
    // A card that allows 2048 gets atlases of 512; one that allows 256 gets 256.
    gGraphics.atlasSize = std::min(int(gGraphics.caps.maxTextureWidth), kMaxAtlasSize);
    // One bit per cell of 8 pixels: a side of 512 gives 64 cells, bit_width(64) is 7, and 7 - 1 -
    // 3 = 3, a row of 8 bytes. The 1 turns the bit width into a log2, the 3 turns bits into bytes.
    const auto cells = uint32_t(std::max(gGraphics.atlasSize / 8, 1));
    gGraphics.atlasRowShift = int(std::bit_width(cells)) - 1 - 3;
}

bool HasNeededCaps(const DeviceCaps& caps)
{
    // Both operations are required, hence the comparison with the whole mask instead of a test for
    // non-zero.
    const uint32_t ops = TextureOpCaps::Modulate | TextureOpCaps::Add;
    return (caps.textureCaps & TextureCaps::Alpha) != 0 && (caps.textureOpCaps & ops) == ops;
}

// 3 with a message when the engine window has the focus; else 2, and the
// graphics system goes.
int RefuseCard()
{
    if (gAppState.window != WindowHandle::None && GetFocus() == gAppState.window) {
        LogPrintf("ERROR: Video card compatible with DirectX 8.0 or higher version not found\n");
        appWarning("Video card compatible with DirectX 8.0 or higher version not found", "Error",
                   0);
        return 3;
    }
    gGraphics.adapter.reset();
    return 2;
}

// Windowed in device pixels of the requested size, full screen the desktop's
// size; the device is windowed in both (a borderless desktop-sized window).
PresentParameters MakePresentParameters(int width, int height, bool fullScreen,
                                        const DisplayMode& desktop, float dpi)
{
    PresentParameters p;
    // A requested width of 800 at a scale of 1.5 gives 1200 pixels; full screen ignores the
    // requested size.
    p.backBufferWidth = fullScreen ? desktop.width : uint32_t(grRound(float(width) * dpi));
    p.backBufferHeight = fullScreen ? desktop.height : uint32_t(grRound(float(height) * dpi));
    p.backBufferFormat = desktop.format;
    p.swapEffect = SwapEffect::Flip;
    p.windowed = true;
    p.enableAutoDepthStencil = true;
    p.autoDepthStencilFormat = Format::D16;
    return p;
}

void CreateDevice(WindowHandle window)
{
    gGraphics.device = GraphicsDevice::Create(GetSdlWindow(window), gGraphics.presentParameters);
    // ExitWithWarning throws, so code after CreateDevice can rely on a device being there.
    if (!gGraphics.device) {
        ExitWithWarning("The program needs video hardware supported DirectX 8.0 or higher version");
    }
}

void ChooseFormats(const DisplayMode& desktop)
{
    const GraphicsAdapter& adapter = *gGraphics.adapter;
    // Each candidate format is put to the adapter as a texture format to be used alongside the
    // desktop's own format.
    gGraphics.formats = ChooseTextureFormats(uint32_t(desktop.format), [&](uint32_t format) {
        return adapter.CheckDeviceFormat(desktop.format, 0, ResourceType::Texture, Format(format));
    });
}

void ShowDeviceWindow(WindowHandle deviceWindow)
{
    // The engine window is shown even when the device draws into another window, but it comes to
    // the foreground only when it is the device's own.
    if (gAppState.window != WindowHandle::None) {
        ShowWindow(gAppState.window, SW_SHOWNORMAL);
    }
    if (IsEngineWindow(deviceWindow)) {
        SetForegroundWindow(deviceWindow);
    }
}

} // namespace

int grInit(int width, int height, int bits, bool fullScreen, int sync, WindowHandle window)
{
    appRequireEngineInit();
    if (IsCurrentMode(width, height, bits, fullScreen)) {
        return 0;
    }
    const WindowHandle deviceWindow = window != WindowHandle::None ? window : gAppState.window;
    // Tested before the old device is torn down or the window is touched.
    if (GetSdlWindow(deviceWindow) == nullptr) {
        ExitWithWarning("Window not created");
    }
    PrepareEngineWindow(deviceWindow, fullScreen);
    // Sprites and textures survive this and are loaded onto the new device by grReloadAllSprites
    // below. The adapter goes as well, so it is created again.
    grDone(true);
    gAppState.fullScreen = fullScreen ? 1 : 0;
    gGraphics.deviceWindow = deviceWindow;
    if (!gGraphics.adapter && !(gGraphics.adapter = GraphicsAdapter::Create())) {
        return 1;
    }
    ReadCaps();
    if (!HasNeededCaps(gGraphics.caps)) {
        return RefuseCard();
    }
    const DisplayMode desktop = gGraphics.adapter->GetAdapterDisplayMode();
    gGraphics.bits = bits;
    gGraphics.presentParameters =
        MakePresentParameters(width, height, fullScreen, desktop, grGetDpiScale(deviceWindow));
    // Follows the present parameters because the virtual screen is mapped onto the back-buffer
    // size they hold.
    grSetVirtualSize(width, height);
    CreateDevice(deviceWindow);
    ChooseFormats(desktop);
    gGraphics.frameParity = 1;
    grPlaceWindow(gGraphics.BackBufferWidth(), gGraphics.BackBufferHeight());
    gGraphics.defaultSpriteQuality = appConfigGetInt("main", "SpriteQuality", 0);
    grReloadAllSprites();
    grSetClipRect(0, 0, width, height);
    ShowDeviceWindow(deviceWindow);
    return 0;
}

void grDone(bool keepObjects)
{
    // Closing the scene uses the device, so it comes before the device is released.
    if (gGraphics.sceneCount > 0) {
        grEndScene();
    }
    // Device-bound objects are unloaded while their device still exists; the device in turn goes
    // before the adapter.
    grUnloadAll();
    if (!keepObjects) {
        grDeleteDeviceObjects();
        gGraphics.deviceWindow = WindowHandle::None;
    }
    gGraphics.device.reset();
    gGraphics.adapter.reset();
}

void grOnWindowDestroy(WindowHandle window)
{
    // The test for a device makes a repeated call do nothing; windows other than the device's are
    // ignored.
    if (window != WindowHandle::None && window == gGraphics.deviceWindow && gGraphics.device) {
        grDone(true);
    }
}

bool grIsInitialised()
{
    return gGraphics.adapter != nullptr;
}

GraphicsDevice* grGetDevice()
{
    return gGraphics.device.get();
}

void grGetAdapterMode(int& width, int& height)
{
    // Works without grInit: the adapter is created on demand and kept until grDone.
    if (!gGraphics.adapter) {
        gGraphics.adapter = GraphicsAdapter::Create();
    }
    const DisplayMode mode =
        gGraphics.adapter ? gGraphics.adapter->GetAdapterDisplayMode() : DisplayMode{};
    width = int(mode.width);
    height = int(mode.height);
}

void grGetDesktopSize(int& width, int& height)
{
    appGetDesktopSize(width, height);
}

// The depth is ignored, and fullAlpha wins when both flags are set. The pointer leads into
// gGraphics, so the next grInit that chooses formats changes the record behind it.
const TextureFormatInfo* grGetTextureFormat(int, bool fullAlpha, bool keyAlpha)
{
    if (fullAlpha) {
        return &gGraphics.formats.fullAlpha;
    }
    return keyAlpha ? &gGraphics.formats.oneBitAlpha : &gGraphics.formats.opaque;
}
