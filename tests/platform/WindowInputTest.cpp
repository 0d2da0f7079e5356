/*
 * Checks how SDL mouse, key, text and window events turn into window messages. Each test pushes
 * events through the fixture, pumps, and compares the order, wParam and lParam of the messages
 * that reached the window procedure. PumpOnly's filter is part of the check: listing a message
 * that must not come makes the size assertion catch it. Held keys, capture and the pointer
 * position carry over from one pump to the next, so the order of the pushes and pumps matters.
 */
#include "WindowFixture.h"

#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"

namespace windowtest {
namespace {

using namespace platform;

// The cast to 16 bits restores the sign: a wheel delta of -120 is stored as 0xFF88 and would
// otherwise read as 65416.
int HighWord(WParam w)
{
    return static_cast<int16_t>(w >> 16);
}

// The window is 320 by 240, so the second motion to (-5, 300) lies outside it on both axes and
// arrives only because the press took the capture.
TEST_F(WindowTest, ClickWithCaptureKeepsPointerMessagesOutsideTheWindow)
{
    handler = [](const Msg& msg) -> std::optional<LResult> {
        if (msg.message == WM_LBUTTONDOWN) {
            SetCapture(msg.window);
        } else if (msg.message == WM_LBUTTONUP) {
            // Releasing inside the handler puts WM_CAPTURECHANGED after WM_LBUTTONUP in the
            // record, since Record stores the button message before it calls the handler.
            ReleaseCapture();
        }
        return std::nullopt;
    };
    Motion(10, 20);
    Button(SDL_BUTTON_LEFT, true, 10, 20);
    Motion(-5, 300);
    Button(SDL_BUTTON_LEFT, false, -5, 300);
    std::vector<Msg> seen =
        PumpOnly({WM_NCHITTEST, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CAPTURECHANGED});

    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].message, WM_NCHITTEST);
    EXPECT_EQ(seen[1].message, WM_MOUSEMOVE);
    EXPECT_EQ(seen[1].wParam, 0u);
    EXPECT_EQ(seen[2].message, WM_LBUTTONDOWN);
    EXPECT_EQ(seen[2].wParam, MK_LBUTTON);
    EXPECT_EQ(seen[2].lParam, MakePointLParam(10, 20));
    // Captured: no hit test, and the position outside comes as signed 16-bit values.
    EXPECT_EQ(seen[3].message, WM_MOUSEMOVE);
    EXPECT_EQ(seen[3].wParam, MK_LBUTTON);
    EXPECT_EQ(PointLParamX(seen[3].lParam), -5);
    EXPECT_EQ(PointLParamY(seen[3].lParam), 300);
    EXPECT_EQ(seen[4].message, WM_LBUTTONUP);
    // The flags describe the state after the event, so the button just released is no longer among
    // them.
    EXPECT_EQ(seen[4].wParam, 0u);
    EXPECT_EQ(seen[5].message, WM_CAPTURECHANGED);
    EXPECT_EQ(GetCapture(), WindowHandle::None);
}

// The press and the release are pumped apart, so that IsKeyHeld can be asked while the button is
// down. Held state follows the dispatched events, and each case leaves its button up for the next.
TEST_F(WindowTest, ButtonsMapToTheirMessagesAndHeldState)
{
    struct Case {
        uint8_t sdlButton;
        uint32_t down, up;
        WParam flag;
        uint32_t vk;
    };
    for (const Case& c :
         {Case{SDL_BUTTON_LEFT, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, VK_LBUTTON},
          Case{SDL_BUTTON_RIGHT, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, VK_RBUTTON},
          Case{SDL_BUTTON_MIDDLE, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, VK_MBUTTON}}) {
        Button(c.sdlButton, true, 3, 4);
        std::vector<Msg> down = PumpOnly({c.down});
        ASSERT_EQ(down.size(), 1u);
        EXPECT_EQ(down[0].wParam, c.flag);
        EXPECT_TRUE(IsKeyHeld(c.vk));
        Button(c.sdlButton, false, 3, 4);
        EXPECT_EQ(PumpOnly({c.up}).size(), 1u);
        EXPECT_FALSE(IsKeyHeld(c.vk));
    }
}

// SDL marks the second press with a click count of 2, yet it must come as a plain WM_LBUTTONDOWN.
// With WM_LBUTTONDBLCLK in the filter, an extra message would make the size 5 and a replacement
// would change seen[2].
TEST_F(WindowTest, DoubleClickArrivesAsASecondPress)
{
    Button(SDL_BUTTON_LEFT, true, 5, 5, 1);
    Button(SDL_BUTTON_LEFT, false, 5, 5, 1);
    Button(SDL_BUTTON_LEFT, true, 5, 5, 2);
    Button(SDL_BUTTON_LEFT, false, 5, 5, 2);
    std::vector<Msg> seen = PumpOnly({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(seen[2].message, WM_LBUTTONDOWN);
}

TEST_F(WindowTest, WheelNotchesAreStepsOf120WithTheScreenPosition)
{
    // A wheel event pushed by the fixture has no position, so the message takes the last pointer
    // position: (10, 20) in the window is (110, 70) on the screen.
    Motion(10, 20);
    Pump();
    struct Case {
        int notches;
        bool flipped;
        int delta;
    };
    for (const Case& c :
         {Case{1, false, 120}, Case{-1, false, -120}, Case{3, false, 360}, Case{1, true, -120}}) {
        Wheel(c.notches, c.flipped);
        std::vector<Msg> seen = PumpOnly({WM_MOUSEWHEEL});
        ASSERT_EQ(seen.size(), 1u) << c.notches;
        EXPECT_EQ(HighWord(seen[0].wParam), c.delta);
        EXPECT_EQ(seen[0].lParam, MakePointLParam(kX + 10, kY + 20));
    }
    // A wheel event without vertical movement gives no message at all.
    Wheel(0);
    EXPECT_TRUE(PumpOnly({WM_MOUSEWHEEL}).empty());
}

TEST_F(WindowTest, AltEnterIsASystemKeyWithTheAltBit)
{
    Key(SDL_SCANCODE_LALT, SDLK_LALT, true);
    Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
    Key(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
    Key(SDL_SCANCODE_LALT, SDLK_LALT, false);
    // WM_CHAR and the plain key messages are listed to prove that Alt+Enter yields neither: four
    // system key messages are all that may come.
    std::vector<Msg> seen = PumpOnly({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR});

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].message, WM_SYSKEYDOWN);
    EXPECT_EQ(seen[0].wParam, VK_MENU);
    EXPECT_EQ(seen[1].message, WM_SYSKEYDOWN);
    EXPECT_EQ(seen[1].wParam, VK_RETURN);
    uint32_t enter = static_cast<uint32_t>(seen[1].lParam);
    EXPECT_NE(enter & KEYDATA_ALT, 0u);
    // Bits 16 to 23 of lParam hold the scan code, 0x1C for Enter.
    EXPECT_EQ((enter >> 16) & 0xFF, 0x1Cu);
    EXPECT_EQ(seen[2].message, WM_SYSKEYUP);
    EXPECT_EQ(seen[3].message, WM_SYSKEYUP);
    EXPECT_EQ(seen[3].wParam, VK_MENU);
}

// The virtual key follows the SDL key symbol while the scan code follows the physical key, as the
// second row shows: the Q position typing an a gives 'A' with 0x10. Extended keys share a scan
// code with another key, so Enter on the keypad differs from the main one by the flag alone.
TEST_F(WindowTest, KeysReportCodeScanCodeAndExtendedFlag)
{
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode sym;
        uint32_t vk;
        uint32_t scan;
        bool extended;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_a, 'A', 0x1E, false},
        {SDL_SCANCODE_Q, SDLK_a, 'A', 0x10, false}, // another layout: the letter decides
        {SDL_SCANCODE_0, SDLK_0, '0', 0x0B, false},
        {SDL_SCANCODE_F1, SDLK_F1, VK_F1, 0x3B, false},
        {SDL_SCANCODE_F12, SDLK_F12, VK_F1 + 11, 0x58, false},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, VK_ESCAPE, 0x01, false},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, VK_SPACE, 0x39, false},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, VK_LEFT, 0x4B, true},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, VK_DELETE, 0x53, true},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, VK_NEXT, 0x51, true},
        {SDL_SCANCODE_KP_5, SDLK_KP_5, VK_NUMPAD0 + 5, 0x4C, false},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, VK_RETURN, 0x1C, true},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, VK_CONTROL, 0x1D, true},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, VK_SHIFT, 0x36, false},
    };
    for (const Case& c : cases) {
        Key(c.scancode, c.sym, true);
        // Key leaves SDL's repeat field at zero, so the previous-down bit has to come from the
        // first press having been remembered.
        Key(c.scancode, c.sym, true); // auto-repeat
        Key(c.scancode, c.sym, false);
        std::vector<Msg> seen = PumpOnly({WM_KEYDOWN, WM_KEYUP});
        ASSERT_EQ(seen.size(), 3u) << c.scancode;
        // The low bits are a repeat count of 1. For A this gives 1 | (0x1E << 16) = 0x1E0001; the
        // left arrow gives 0x4B0001 plus the extended bit.
        uint32_t expected = 1u | (c.scan << 16) | (c.extended ? KEYDATA_EXTENDED : 0);
        EXPECT_EQ(seen[0].wParam, c.vk) << c.scancode;
        EXPECT_EQ(static_cast<uint32_t>(seen[0].lParam), expected) << c.scancode;
        EXPECT_EQ(static_cast<uint32_t>(seen[1].lParam), expected | KEYDATA_PREVIOUS_DOWN);
        EXPECT_EQ(seen[2].message, WM_KEYUP);
        EXPECT_EQ(seen[2].wParam, c.vk);
        EXPECT_EQ(static_cast<uint32_t>(seen[2].lParam),
                  expected | KEYDATA_PREVIOUS_DOWN | KEYDATA_RELEASED);
    }
}

// The left key sets both the general VK_SHIFT and its own side's code, and leaves the right side's
// clear. The motion is pushed after the key, so its flags already include the shift.
TEST_F(WindowTest, HeldModifiersAreKnownBySideAndInMouseFlags)
{
    Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true);
    Motion(1, 1);
    std::vector<Msg> moves = PumpOnly({WM_MOUSEMOVE});
    EXPECT_TRUE(IsKeyHeld(VK_SHIFT));
    EXPECT_TRUE(IsKeyHeld(VK_LSHIFT));
    EXPECT_FALSE(IsKeyHeld(VK_RSHIFT));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].wParam, MK_SHIFT);
    Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, false);
    Pump();
    EXPECT_FALSE(IsKeyHeld(VK_SHIFT));
}

// The last character takes two units: 0x1F600 - 0x10000 = 0xF600, whose upper ten bits 0x3D give
// 0xD83D and lower ten bits 0x200 give 0xDE00. Return has no text event, so its 0x0D must come
// from the key press, and the release adds nothing.
TEST_F(WindowTest, TypedTextArrivesAsUtf16Units)
{
    Text("a\xC3\xA9");                           // a, e acute
    Text("\xE2\x82\xAC");                        // euro sign
    Text("\xF0\x9F\x98\x80");                    // beyond the first plane: two surrogates
    Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true); // typed by its key, as the system does
    Key(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
    std::vector<WParam> units;
    for (const Msg& msg : PumpOnly({WM_CHAR})) {
        units.push_back(msg.wParam);
    }
    EXPECT_EQ(units, (std::vector<WParam>{0x61, 0xE9, 0x20AC, 0xD83D, 0xDE00, 0x0D}));
}

TEST_F(WindowTest, PointerLeavingTheWindowIsToldAfterTheHitTests)
{
    Motion(30, 40);
    std::vector<Seen> inside = Pump();
    ASSERT_FALSE(inside.empty());
    EXPECT_EQ(inside[0].msg.message, WM_NCHITTEST);
    EXPECT_EQ(inside[0].msg.lParam, MakePointLParam(kX + 30, kY + 40));
    EXPECT_EQ(inside[0].defaultResult, HTCLIENT);
    // The right edge is exclusive: the window covers x from 100 to 419, so both 99 and 420 miss
    // it.
    EXPECT_EQ(SendMessage(window, WM_NCHITTEST, 0, MakePointLParam(kX - 1, kY)), HTNOWHERE);
    EXPECT_EQ(SendMessage(window, WM_NCHITTEST, 0, MakePointLParam(kX + kWidth, kY)), HTNOWHERE);

    WindowEvent(SDL_WINDOWEVENT_LEAVE);
    std::vector<Msg> left = PumpOnly({WM_NCMOUSEMOVE, WM_MOUSELEAVE});
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].message, WM_NCMOUSEMOVE);
    // The leave event has no position, so the last one known is reported, in screen coordinates.
    EXPECT_EQ(left[0].lParam, MakePointLParam(kX + 30, kY + 40));
    EXPECT_EQ(left[1].message, WM_MOUSELEAVE);
}

// A leave during capture is held back, not lost: the release delivers both messages. In the second
// half the pointer is back inside before the release, which cancels the pending leave.
TEST_F(WindowTest, LeavingWhileCapturedIsToldWhenTheCaptureEnds)
{
    SetCapture(window);
    WindowEvent(SDL_WINDOWEVENT_LEAVE);
    EXPECT_TRUE(PumpOnly({WM_NCMOUSEMOVE, WM_MOUSELEAVE}).empty());
    ReleaseCapture();
    EXPECT_EQ(PumpOnly({WM_NCMOUSEMOVE, WM_MOUSELEAVE}).size(), 2u);

    SetCapture(window);
    WindowEvent(SDL_WINDOWEVENT_LEAVE);
    WindowEvent(SDL_WINDOWEVENT_ENTER); // back inside before the release
    Pump();
    ReleaseCapture();
    EXPECT_TRUE(PumpOnly({WM_NCMOUSEMOVE, WM_MOUSELEAVE}).empty());
}

} // namespace
} // namespace windowtest
