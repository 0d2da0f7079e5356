#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "EngineFolderTest.h"
#include "engine/app/App.h"

namespace apptest {

// What the game's message callback received.
struct Received {
    uint32_t message;
    uint32_t wParam;
    int32_t lParam;

    bool operator==(const Received&) const = default;
};

// The engine started on a real window of the offscreen driver in a fresh
// working folder, with the manual clock, and a recording message callback.
// Input arrives by pushing SDL events as the system would deliver them.
class AppTest : public EngineFolderTest {
protected:
    static constexpr int kX = 100;
    static constexpr int kY = 50;
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override;
    void TearDown() override;

    // game.ini as given; the engine's paths follow it.
    void WriteGameIniText(const std::string& text);
    // game.ini: [main] name, size and position, then `extra`.
    void WriteGameIni(const std::string& extra = "");
    // WriteGameIni and appCreateWindow.
    void Start(const std::string& extra = "");
    // appDone, then Start.
    void Restart(const std::string& extra = "");
    // The main loop: each step runs as one frame, the frame after the last
    // closes the window.
    void Run(std::vector<std::function<void()>> steps);
    // What the callback received, only the given messages when any are named.
    std::vector<Received> Got(std::initializer_list<uint32_t> messages = {}) const;
    std::vector<Received> Notifications() const;

    void Key(SDL_Scancode scancode, SDL_Keycode sym, bool down);
    void Text(const char* utf8);
    void Motion(int x, int y);
    void Button(uint8_t button, bool down, int x, int y, uint8_t clicks = 1);
    void Wheel(int notches);
    void WindowEvent(SDL_WindowEventID id);

    static int32_t Point(int x, int y);
    // Deletes profgame.ini, whose saved placement would win over game.ini.
    void ForgetProfile();
    // profgame.ini's [main] key, read from the disk.
    int ProfileInt(const char* key) const;

    static std::vector<Received> received;
    bool done = false;

private:
    static int Record(uint32_t message, uint32_t wParam, int32_t lParam);
    void Push(SDL_Event event);
    uint32_t SdlId() const;
};

} // namespace apptest
