/*
 * Sends raw window messages to OnWindowMessage and checks where they end up: as touches, hovers,
 * wheel steps, keys or characters in the recorded calls, and in the global key table, pointer
 * position and typed text. The fixture's manual clock decides whether two presses are close enough
 * for a double tap. A running transition holds back most calls while the global state is still
 * kept up to date.
 */
#include "GameFixture.h"

#include "flow/Game.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/TypedWords.h"
#include "framework/main/VideoMode.h"
#include "platform/window/VirtualKeys.h"

namespace gametest {
namespace {

// Mouse buttons share the press and release messages with the keyboard; the virtual key in the
// second argument tells them apart.
constexpr uint32_t kPress = 256;
constexpr uint32_t kRelease = 257;
constexpr uint32_t kChar = 258;
constexpr uint32_t kMove = 512;
constexpr uint32_t kWheel = 522;

using InputRoutingTest = GameTest;

void Button(uint32_t message, uint32_t button, int x, int y)
{
    OnWindowMessage(message, button, PointParam(x, y));
}

TEST_F(InputRoutingTest, TheFirstPressIsNeverADoubleTap)
{
    // The clock still stands at 0, so an input state that never saw a press must not pass for one
    // with a press just now.
    Button(kPress, platform::VK_LBUTTON, -100, -100);
    EXPECT_EQ(calls, (std::vector<std::string>{"down -100,-100 #0"}));
}

TEST_F(InputRoutingTest, ASecondPressOfTheSameButtonAtTheSamePointSoonIsADoubleTap)
{
    struct Case {
        const char* what;
        uint32_t button;
        uint32_t waitMs;
        int x;
        bool doubleTap;
    };
    const Case cases[] = {
        {"499 ms later", platform::VK_LBUTTON, 499, 10, true},
        {"500 ms later", platform::VK_LBUTTON, 500, 10, false},
        {"a point apart", platform::VK_LBUTTON, 100, 11, false},
        {"the other button", platform::VK_RBUTTON, 100, 10, false},
    };
    for (const Case& c : cases) {
        // Forgets the presses of the case before, which could otherwise pair with this case's
        // first press.
        gInput = InputState();
        Button(kPress, platform::VK_LBUTTON, 10, 20);
        Button(kRelease, platform::VK_LBUTTON, 10, 20);
        Wait(c.waitMs);
        calls.clear();
        Button(kPress, c.button, c.x, 20);
        // The left button is touch 0 and the right one touch -1.
        const std::string id = c.button == platform::VK_LBUTTON ? " #0" : " #-1";
        std::vector<std::string> expected = {"down " + std::to_string(c.x) + ",20" + id};
        if (c.doubleTap) {
            // The double tap comes in addition to the ordinary down call and after it.
            expected.push_back("double 10,20 #0");
        }
        EXPECT_EQ(calls, expected) << c.what;
    }
}

TEST_F(InputRoutingTest, ButtonsAreTouchesThatMoveWhileHeld)
{
    Button(kPress, platform::VK_RBUTTON, 5, 6);
    OnWindowMessage(kMove, 0, PointParam(7, 8));
    Button(kPress, platform::VK_LBUTTON, 7, 8);
    // With both buttons held, one move message gives two calls, the left button's touch first,
    // although the right was pressed earlier.
    OnWindowMessage(kMove, 0, PointParam(9, 10));
    Button(kRelease, platform::VK_RBUTTON, 9, 10);
    Button(kRelease, platform::VK_LBUTTON, 9, 10);
    // With no button held, a move is a hover and no longer a touch.
    OnWindowMessage(kMove, 0, PointParam(11, 12));
    EXPECT_EQ(calls, (std::vector<std::string>{"down 5,6 #-1", "move 7,8 #-1", "down 7,8 #0",
                                               "move 9,10 #0", "move 9,10 #-1", "up 9,10 #-1",
                                               "up 9,10 #0", "hover 11,12"}));
    EXPECT_EQ(gPointerPosition, (FloatPoint{11, 12}));
}

TEST_F(InputRoutingTest, PointsOnAWideScreenAreShiftedOntoTheVirtualScreen)
{
    // On this desktop x is shifted left by 171, so 100 becomes -71 and 1300 becomes 1129, while y
    // stays as it is. Points left of the virtual screen are still delivered, with a negative x.
    SetDesktop(1920, 1080);
    SetFullscreen(true);
    Button(kPress, platform::VK_LBUTTON, 100, 700);
    OnWindowMessage(kMove, 0, PointParam(1300, 5));
    Button(kRelease, platform::VK_LBUTTON, 1300, 5);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"down -71,700 #0", "move 1129,5 #0", "up 1129,5 #0"}));
}

TEST_F(InputRoutingTest, WheelStepsAreWholeNotches)
{
    // A notch is 120 and the division drops the remainder towards zero: 60 gives 0 and -359 gives
    // -2, not -3. A wheel call is made even for 0 steps.
    for (int delta : {60, -120, 240, -359}) {
        OnWindowMessage(kWheel, static_cast<uint32_t>(delta) << 16, PointParam(1, 1));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"wheel 0", "wheel -1", "wheel 2", "wheel -2"}));
}

TEST_F(InputRoutingTest, KeysGoToTheControllerAndTheKeyTable)
{
    OnWindowMessage(kPress, 'A', 7);
    EXPECT_EQ(gKeyStates[uint8_t{'A'}], 1);
    OnWindowMessage(kRelease, 'A', 9);
    EXPECT_EQ(gKeyStates[uint8_t{'A'}], 0);
    OnWindowMessage(kPress, 300, 1); // beyond the table
    EXPECT_EQ(calls, (std::vector<std::string>{"key down 65 flags 7", "key up 65 flags 9",
                                               "key down 300 flags 1"}));
}

TEST_F(InputRoutingTest, TheMiddleButtonIsAKeyWithThePositionInLParam)
{
    Button(kPress, platform::VK_MBUTTON, 30, 40);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"key down 4 flags " + std::to_string(PointParam(30, 40))}));
    EXPECT_EQ(gKeyStates[platform::VK_MBUTTON], 1);
}

TEST_F(InputRoutingTest, TypedCharactersGoToTheFocusObject)
{
    // Makes the word matcher collect text at all events for a word that neither character
    // completes; the b is kept although xy does not contain it.
    TypedWords::Register("xy");
    OnWindowMessage(kChar, 0x44F, 3); // a Cyrillic letter: not for the word matcher
    OnWindowMessage(kChar, 'b', 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"char 1103 flags 3", "char 98 flags 3"}));
    EXPECT_EQ(TypedWords::text, String("b"));
}

TEST_F(InputRoutingTest, ATransitionDropsEverythingButKeyPressesAndTypedWords)
{
    TypedWords::Register("abc");
    SetTransition(true);
    Button(kPress, platform::VK_LBUTTON, 1, 2);
    OnWindowMessage(kMove, 0, PointParam(3, 4));
    Button(kRelease, platform::VK_LBUTTON, 3, 4);
    // No call results, but the pointer position must still follow, as the check for (5, 6) below
    // shows.
    OnWindowMessage(kMove, 0, PointParam(5, 6));
    OnWindowMessage(kWheel, 120u << 16, 0);
    OnWindowMessage(kPress, 'X', 0);
    OnWindowMessage(kPress, 'Y', 0);
    // A release during the transition clears the key, so X does not stay held afterwards, while Y,
    // which is not released, remains 1.
    OnWindowMessage(kRelease, 'X', 0);
    for (char c : std::string("abc")) {
        OnWindowMessage(kChar, static_cast<uint32_t>(c), 0);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"code abc"}));
    EXPECT_EQ(gKeyStates[uint8_t{'X'}], 0);
    EXPECT_EQ(gKeyStates[uint8_t{'Y'}], 1);
    EXPECT_EQ(gPointerPosition, (FloatPoint{5, 6}));

    // Bit 29 of the flags says that Alt is down, so this is Alt+Enter.
    OnWindowMessage(kPress, platform::VK_RETURN, 1 << 29); // the framework still switches
    EXPECT_TRUE(gVideoMode.fullScreen);

    SetTransition(false);
    OnWindowMessage(kPress, 'Z', 0);
    OnWindowMessage(kMove, 0, PointParam(7, 8));
    EXPECT_EQ(calls, (std::vector<std::string>{"code abc", "key down 90 flags 0", "hover 7,8"}));
}

TEST_F(InputRoutingTest, OtherMessagesAreIgnored)
{
    // 513 is the system's own left-button message. Buttons are expected as kPress with a virtual
    // key, so it must not mark the left button as held.
    for (uint32_t message : {769u, 770u, 771u, 513u, 15u}) {
        OnWindowMessage(message, 1, PointParam(1, 1));
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(gInput.leftHeld);
}

} // namespace
} // namespace gametest
