#pragma once

#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace windowtest {

// What the recording window procedure saw: the message and, for those it
// passed on, what the default handling answered.
struct Seen {
    platform::Msg msg;
    platform::LResult defaultResult = 0;
};

// A real window on the offscreen driver whose procedure records every message
// (then passes it to DefWindowProc unless the test's handler takes it), and
// helpers that push SDL events as the system would deliver them.
class WindowTest : public testing::Test {
protected:
    static constexpr int kX = 100;
    static constexpr int kY = 50;
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override;
    void TearDown() override;

    // Takes and dispatches every waiting message; returns what the procedure
    // saw meanwhile.
    std::vector<Seen> Pump();
    // The same, keeping only the given messages.
    std::vector<platform::Msg> PumpOnly(std::initializer_list<uint32_t> messages);

    void Key(SDL_Scancode scancode, SDL_Keycode sym, bool down);
    void Text(const char* utf8);
    void Motion(int x, int y);
    void Button(uint8_t button, bool down, int x, int y, uint8_t clicks = 1);
    void Wheel(int notches, bool flipped = false);
    void WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0);
    void Push(SDL_Event event);

    // Runs before the default handling; returning a value skips it.
    static std::function<std::optional<platform::LResult>(const platform::Msg&)> handler;

    platform::WindowHandle window = platform::WindowHandle::None;
    uint32_t sdlId = 0;

private:
    static platform::LResult Record(platform::WindowHandle window, uint32_t message,
                                    platform::WParam wParam, platform::LParam lParam);
    static std::vector<Seen> s_seen;
};

} // namespace windowtest
