#pragma once

#include "flow/GameScreen.h"
#include "framework/main/VideoMode.h"
#include "objects/GameObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gametest {

// Every call a test screen or object received, as text such as
// "down 10,20 #0" or "char 65 flags 7".
extern std::vector<std::string> calls;

class RecordingScreen : public Game::GameScreen {
public:
    void OnTypedCode(const String& code) override;
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchMove(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnMouseMove(const FloatPoint& point) override;
    void Update(float dt) override;
    void OnDoubleTap(const FloatPoint& point, int32_t id) override;
    void OnWheel(float steps) override;
};

class RecordingObject : public Game::GameObject {
public:
    void OnChar(int32_t code, int32_t flags) override;
    void OnKeyDown(int32_t key, int32_t flags) override;
    void OnKeyUp(int32_t key, int32_t flags) override;
};

// One mode the video-mode choice started the graphics in.
struct VideoInit {
    int width;
    int height;
    int bits;
    bool fullScreen;
    int sync;

    bool operator==(const VideoInit&) const = default;
};

// The controller with a recording screen and focus object, the manual clock at
// 0, fresh frame, input and video-mode state and a recording graphics device
// on a desktop of the given size.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Advances the manual clock.
    static void Wait(uint32_t ms);
    void SetDesktop(int width, int height);
    // Puts the controller into a screen transition (or out of it).
    void SetTransition(bool running);

    static std::vector<VideoInit> inits;

private:
    VideoDeviceCalls m_savedDevice{};
    static int desktopWidth;
    static int desktopHeight;
};

// A point as the recordings write it: "x,y".
std::string PointText(const FloatPoint& point);

// lParam of a pointer message at virtual point (x, y).
int32_t PointParam(int x, int y);

} // namespace gametest
