/*
 * Gives the input and frame tests a controller whose screen and focus object write each call they
 * receive as a line of text into the shared list calls. SetUp puts the clock, the video device and
 * the global input and video state into a known start, and TearDown undoes this. Tests then drive
 * the program's own entry points and compare calls, or inits for video modes, with what they
 * expect.
 */
#include "GameFixture.h"

#include "engine/app/App.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/TypedWords.h"
#include "framework/main/VideoMode.h"
#include "platform/system/Clock.h"

#include <sstream>

namespace gametest {

std::vector<std::string> calls;
std::vector<VideoInit> GameTest::inits;
int GameTest::desktopWidth = 0;
int GameTest::desktopHeight = 0;

namespace {

void Record(const std::string& call)
{
    calls.push_back(call);
}

} // namespace

void RecordingScreen::OnTypedCode(const String& code)
{
    Record(std::string("code ") + code.Chars());
}

void RecordingScreen::OnTouchDown(const FloatPoint& point, int32_t id)
{
    Record("down " + PointText(point) + " #" + std::to_string(id));
}

void RecordingScreen::OnTouchMove(const FloatPoint& point, int32_t id)
{
    Record("move " + PointText(point) + " #" + std::to_string(id));
}

void RecordingScreen::OnTouchUp(const FloatPoint& point, int32_t id)
{
    Record("up " + PointText(point) + " #" + std::to_string(id));
}

void RecordingScreen::OnMouseMove(const FloatPoint& point)
{
    Record("hover " + PointText(point));
}

void RecordingScreen::Update(float dt)
{
    // A stream writes the step as 0.017, where std::to_string would give six decimals.
    std::ostringstream text;
    text << "update " << dt;
    Record(text.str());
}

void RecordingScreen::OnDoubleTap(const FloatPoint& point, int32_t id)
{
    Record("double " + PointText(point) + " #" + std::to_string(id));
}

void RecordingScreen::OnWheel(float steps)
{
    std::ostringstream text;
    text << "wheel " << steps;
    Record(text.str());
}

void RecordingObject::OnChar(int32_t code, int32_t flags)
{
    Record("char " + std::to_string(code) + " flags " + std::to_string(flags));
}

void RecordingObject::OnKeyDown(int32_t key, int32_t flags)
{
    Record("key down " + std::to_string(key) + " flags " + std::to_string(flags));
}

void RecordingObject::OnKeyUp(int32_t key, int32_t flags)
{
    Record("key up " + std::to_string(key) + " flags " + std::to_string(flags));
}

void GameTest::SetUp()
{
    // The manual clock comes first, so that the timer and the frame state set up below start from
    // time 0.
    platform::UseManualClock(0);
    appTimerInit();
    calls.clear();
    inits.clear();
    SetDesktop(1024, 768);
    m_savedDevice = gVideoDevice;
    gVideoDevice.getDesktopSize = [](int& width, int& height) {
        width = desktopWidth;
        height = desktopHeight;
    };
    gVideoDevice.init = [](int width, int height, int bits, bool fullScreen, int sync) {
        inits.push_back({width, height, bits, fullScreen, sync});
        return 0;
    };
    gVideoMode = VideoModeState();
    gWidescreen = false;
    gWidescreenOffset = 0;
    gInput = InputState();
    CreateGame();
    // Needs the controller that CreateGame has just made, since both objects are held by it.
    gGame->currentScreen = New<RecordingScreen>();
    gGame->focus = New<RecordingObject>();
    ResetFrameState();
    TypedWords::Reset();
}

void GameTest::TearDown()
{
    DestructGame();
    ReleaseGameBlock();
    TypedWords::Reset();
    gVideoMode = VideoModeState();
    gVideoDevice = m_savedDevice;
    platform::UseSystemClock();
}

void GameTest::Wait(uint32_t ms)
{
    platform::AdvanceManualClock(ms);
}

void GameTest::SetDesktop(int width, int height)
{
    desktopWidth = width;
    desktopHeight = height;
}

void GameTest::SetTransition(bool running)
{
    // A negative fade means that no transition is running; 0.3 is a point within one.
    gGame->fade = running ? 0.3f : -1.0f;
}

std::string PointText(const FloatPoint& point)
{
    std::ostringstream text;
    text << point.x << ',' << point.y;
    return text.str();
}

int32_t PointParam(int x, int y)
{
    // y goes into the high 16 bits and x into the low ones. The mask keeps the sign bits of a
    // negative x out of y: (-100, -100) gives 0xFF9CFF9C.
    return static_cast<int32_t>((static_cast<uint32_t>(y) << 16) |
                                (static_cast<uint32_t>(x) & 0xFFFF));
}

} // namespace gametest
