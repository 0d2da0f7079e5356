/*
 * Plugs a virtual SDL joystick with three axes and four buttons into the system, then reads it
 * back through the platform's joystick calls. The fixture attaches the device and keeps its index,
 * which both tests use to address it or to name a neighbour that does not exist.
 */
#include "platform/window/Joystick.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// A virtual joystick stands in for a real device.
class JoystickTest : public testing::Test {
protected:
    void SetUp() override
    {
        JoystickDeviceCount(); // starts SDL's joystick side
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 3, 4, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
    }
    void TearDown() override { SDL_JoystickDetachVirtual(index); }

    int index = -1;
};

TEST_F(JoystickTest, AxesSpanTheFullUnsignedRangeAndButtonsAreBits)
{
    EXPECT_GE(JoystickDeviceCount(), 1u);
    JoystickCaps caps;
    ASSERT_TRUE(GetJoystickCaps(index, caps));
    EXPECT_EQ(caps.xMin, 0u);
    EXPECT_EQ(caps.xMax, 65535u);
    EXPECT_EQ(caps.buttons, 4u);

    // SDL finds a joystick by instance id once it has been opened, so one of the platform calls
    // above must have opened it.
    SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(device, nullptr);
    SDL_JoystickSetVirtualAxis(device, 0, -32768);
    SDL_JoystickSetVirtualAxis(device, 1, 32767);
    SDL_JoystickSetVirtualAxis(device, 2, 0);
    SDL_JoystickSetVirtualButton(device, 0, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(device, 3, SDL_PRESSED);
    JoystickPos pos;
    ASSERT_TRUE(GetJoystickPos(index, pos));
    // Signed axis values are shifted up by 32768: -32768 becomes 0, 32767 becomes 65535 and 0
    // becomes 32768.
    EXPECT_EQ(pos.x, 0u);
    EXPECT_EQ(pos.y, 65535u);
    EXPECT_EQ(pos.z, 32768u);
    EXPECT_EQ(pos.buttons, 0b1001u);
}

TEST_F(JoystickTest, MissingJoystickDoesNotAnswer)
{
    JoystickCaps caps;
    JoystickPos pos;
    EXPECT_FALSE(GetJoystickCaps(index + 1, caps));
    EXPECT_FALSE(GetJoystickPos(-1, pos));
}

} // namespace
