#pragma once

#include <cstdint>

// Window messages as the engine's window procedure expects them: the numbers,
// wParam codes and lParam packing of the desktop window system it was written
// against, defined here with their numeric values.
namespace platform {

using WParam = uint32_t;
using LParam = int32_t;
using LResult = int32_t;

enum class WindowHandle : uint32_t { None = 0 };

struct Msg {
    WindowHandle window = WindowHandle::None;
    uint32_t message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    uint32_t time = 0;
};

using WindowProc = LResult (*)(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);

constexpr uint32_t WM_NULL = 0;
constexpr uint32_t WM_DESTROY = 2;
constexpr uint32_t WM_MOVE = 3;
constexpr uint32_t WM_SIZE = 5;
constexpr uint32_t WM_ACTIVATE = 6;
constexpr uint32_t WM_PAINT = 15;
constexpr uint32_t WM_CLOSE = 16;
constexpr uint32_t WM_QUIT = 18;
constexpr uint32_t WM_ERASEBKGND = 20;
constexpr uint32_t WM_ACTIVATEAPP = 28;
constexpr uint32_t WM_DISPLAYCHANGE = 126;
constexpr uint32_t WM_NCHITTEST = 132;
constexpr uint32_t WM_NCMOUSEMOVE = 160;
constexpr uint32_t WM_KEYDOWN = 256;
constexpr uint32_t WM_KEYUP = 257;
constexpr uint32_t WM_CHAR = 258;
constexpr uint32_t WM_SYSKEYDOWN = 260;
constexpr uint32_t WM_SYSKEYUP = 261;
constexpr uint32_t WM_SYSCOMMAND = 274;
constexpr uint32_t WM_TIMER = 275;
constexpr uint32_t WM_MOUSEMOVE = 512;
constexpr uint32_t WM_LBUTTONDOWN = 513;
constexpr uint32_t WM_LBUTTONUP = 514;
constexpr uint32_t WM_LBUTTONDBLCLK = 515;
constexpr uint32_t WM_RBUTTONDOWN = 516;
constexpr uint32_t WM_RBUTTONUP = 517;
constexpr uint32_t WM_RBUTTONDBLCLK = 518;
constexpr uint32_t WM_MBUTTONDOWN = 519;
constexpr uint32_t WM_MBUTTONUP = 520;
constexpr uint32_t WM_MBUTTONDBLCLK = 521;
constexpr uint32_t WM_MOUSEWHEEL = 522;
constexpr uint32_t WM_CAPTURECHANGED = 533;
constexpr uint32_t WM_POWERBROADCAST = 536;
constexpr uint32_t WM_DEVICECHANGE = 537;
constexpr uint32_t WM_IME_CHAR = 646;
constexpr uint32_t WM_MOUSELEAVE = 675;
// First number of the application's private range: another start of the
// program asks this one to restore and raise its window. DefWindowProc does it.
constexpr uint32_t WM_RAISE_REQUEST = 0x8000;

// WM_SIZE wParam.
constexpr WParam SIZE_RESTORED = 0;
constexpr WParam SIZE_MINIMIZED = 1;
constexpr WParam SIZE_MAXIMIZED = 2;
constexpr WParam SIZE_MAXSHOW = 3;
constexpr WParam SIZE_MAXHIDE = 4;

// WM_ACTIVATE wParam: low word the state, high word non-zero while minimised.
constexpr WParam WA_INACTIVE = 0;
constexpr WParam WA_ACTIVE = 1;
constexpr WParam WA_CLICKACTIVE = 2;

// WM_NCHITTEST results.
constexpr LResult HTNOWHERE = 0;
constexpr LResult HTCLIENT = 1;

// Mouse message wParam: buttons and modifier keys held.
constexpr WParam MK_LBUTTON = 0x01;
constexpr WParam MK_RBUTTON = 0x02;
constexpr WParam MK_SHIFT = 0x04;
constexpr WParam MK_CONTROL = 0x08;
constexpr WParam MK_MBUTTON = 0x10;

// WM_SYSCOMMAND wParam.
constexpr WParam SC_SIZE = 0xF000;
constexpr WParam SC_MOVE = 0xF010;
constexpr WParam SC_MONITORPOWER = 0xF170;

// WM_POWERBROADCAST wParam.
constexpr WParam PBT_APMSUSPEND = 4;
constexpr WParam PBT_APMRESUMEAUTOMATIC = 18;

// WM_DEVICECHANGE wParam: the set of devices changed.
constexpr WParam DBT_DEVNODES_CHANGED = 7;

// One wheel notch.
constexpr int WHEEL_DELTA = 120;

// Key message lParam bits above the repeat count and the scan code.
constexpr uint32_t KEYDATA_EXTENDED = 1u << 24;
constexpr uint32_t KEYDATA_ALT = 1u << 29;
constexpr uint32_t KEYDATA_PREVIOUS_DOWN = 1u << 30;
constexpr uint32_t KEYDATA_RELEASED = 1u << 31;

// Pointer positions travel as x in the low and y in the high 16 bits.
constexpr LParam MakePointLParam(int x, int y)
{
    return static_cast<LParam>((static_cast<uint32_t>(x) & 0xFFFFu) |
                               (static_cast<uint32_t>(y) << 16));
}

constexpr int PointLParamX(LParam lParam)
{
    return static_cast<int16_t>(static_cast<uint32_t>(lParam) & 0xFFFFu);
}

constexpr int PointLParamY(LParam lParam)
{
    return static_cast<int16_t>(static_cast<uint32_t>(lParam) >> 16);
}

} // namespace platform
