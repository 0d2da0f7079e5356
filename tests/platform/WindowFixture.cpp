/*
 * Gives window tests a live window and the means to drive it: the helpers fill in SDL events and
 * push them onto SDL's queue, and Pump drains the message loop and returns what the window
 * procedure recorded meanwhile. Record is handed to CreateWindow without a fixture object, so the
 * handler and the record list it uses are static and shared by the tests. A test sets its handler,
 * pushes events, then pumps and checks the returned list.
 */
#include "WindowFixture.h"

#include "platform/window/Window.h"

#include <algorithm>

namespace windowtest {

using namespace platform;

std::function<std::optional<LResult>(const Msg&)> WindowTest::handler;
std::vector<Seen> WindowTest::s_seen;

LResult WindowTest::Record(WindowHandle window, uint32_t message, WParam wParam, LParam lParam)
{
    Msg msg{window, message, wParam, lParam, 0};
    // An index, not a reference, because the handler or the default handling can send messages
    // that re-enter Record and grow the vector. Recording before the handler runs also puts a
    // message ahead of those it causes.
    size_t index = s_seen.size();
    s_seen.push_back({msg, 0});
    if (handler) {
        if (std::optional<LResult> result = handler(msg)) {
            return *result;
        }
    }
    LResult result = DefWindowProc(window, message, wParam, lParam);
    s_seen[index].defaultResult = result;
    return result;
}

void WindowTest::SetUp()
{
    handler = nullptr;
    window = CreateWindow(u"TestWindowClass", u"Test window", WS_POPUP | WS_CAPTION, kX, kY, kWidth,
                          kHeight, &Record);
    ASSERT_NE(window, WindowHandle::None);
    sdlId = SDL_GetWindowID(GetSdlWindow(window));
    // Uses up whatever the creation queued, so that the test's first pump starts from its own
    // events.
    Pump();
}

void WindowTest::TearDown()
{
    ReleaseCapture();
    DestroyWindow(window);
    Pump();
    // Dropped only after the last pump, so the handler can still see messages that the destruction
    // brings.
    handler = nullptr;
}

std::vector<Seen> WindowTest::Pump()
{
    // Drops messages recorded between pumps, such as those from a direct SendMessage, and resets
    // the list that the last call moved out.
    s_seen.clear();
    Msg msg;
    while (PeekMessage(msg, true)) {
        DispatchMessage(msg);
    }
    return std::move(s_seen);
}

std::vector<Msg> WindowTest::PumpOnly(std::initializer_list<uint32_t> messages)
{
    std::vector<Msg> kept;
    for (const Seen& seen : Pump()) {
        if (std::find(messages.begin(), messages.end(), seen.msg.message) != messages.end()) {
            kept.push_back(seen.msg);
        }
    }
    return kept;
}

void WindowTest::Key(SDL_Scancode scancode, SDL_Keycode sym, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = sdlId;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    Push(event);
}

void WindowTest::Text(const char* utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = sdlId;
    SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    Push(event);
}

void WindowTest::Motion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = sdlId;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

void WindowTest::Button(uint8_t button, bool down, int x, int y, uint8_t clicks)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = sdlId;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void WindowTest::Wheel(int notches, bool flipped)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = sdlId;
    event.wheel.y = notches;
    // The sign of y is left alone: undoing the flip is up to the code under test.
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    Push(event);
}

void WindowTest::WindowEvent(SDL_WindowEventID id, int data1, int data2)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = sdlId;
    event.window.event = static_cast<uint8_t>(id);
    event.window.data1 = data1;
    event.window.data2 = data2;
    Push(event);
}

void WindowTest::Push(SDL_Event event)
{
    // A failed ASSERT returns from Push only; the calling test goes on.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

} // namespace windowtest
