// The screen's pointer routing: picking, hover, touches, capture and focus.
#include "../GameFixture.h"
#include "ScreenTest.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "gui/Control.h"

namespace flowtest {
namespace {

using Game::ObjectAs;

class ScreenInputTest : public gametest::GameTest {
protected:
    // Starts from a plain screen with no focus, so that whatever the focus tests find was set by
    // their own presses.
    void SetUp() override
    {
        GameTest::SetUp();
        gGame->currentScreen = New<Game::GameScreen>();
        gGame->focus.Release();
    }

    // Dereferences without a check, so the current screen must be a GameScreen, as SetUp makes it.
    static Game::GameScreen& Screen() { return *ObjectAs<Game::GameScreen>(gGame->currentScreen); }

    // A touchable block, added on top of the others.
    template <class T = Block> static HandleOf<T> Add(const std::string& name, const FloatRect& r)
    {
        HandleOf<T> object = New<T>(name);
        object->SetPosition({r.x, r.y});
        object->w = r.width;
        object->h = r.height;
        object->acceptsTouch = true;
        Screen().AddObject(object);
        // Drops what adding recorded, and with it everything recorded earlier. Objects therefore
        // have to be added before the input whose events a test checks.
        events.clear();
        return object;
    }

    // Gives "none" for a hit on something that is not a Block as well. A test that expects a
    // Widget has to call FindPointerTarget itself.
    static std::string Target(float x, float y)
    {
        const auto* object = ObjectAs<Block>(Screen().FindPointerTarget({x, y}));
        return object != nullptr ? object->name : "none";
    }

    static void Move(float x, float y) { Screen().OnMouseMove({x, y}); }
};

// A control that records nothing; its name is enough to tell that it was picked.
class Widget : public Game::Control {
public:
    explicit Widget(std::string name) : name(std::move(name)) {}
    std::string name;
};

TEST_F(ScreenInputTest, TheTopmostObjectWhoseRectangleHoldsThePointWins)
{
    Add("lower", {0, 0, 100, 100});
    Add("upper", {50, 50, 100, 100});
    // The point lies in both rectangles, and the one added later is on top.
    EXPECT_EQ(Target(75, 75), "upper");
    EXPECT_EQ(Target(25, 25), "lower");
    // "upper" spans 50 to 150 on both axes. The left and top edges belong to it, the right and
    // bottom ones do not.
    EXPECT_EQ(Target(150, 75), "none") << "the right edge is outside";
    EXPECT_EQ(Target(50, 50), "upper") << "the top left corner is inside";
}

TEST_F(ScreenInputTest, ATouchAreaAloneOnlyMakesACandidateByDistance)
{
    Game::ObjectEditor wide;
    wide.TouchX = -100.0f;
    wide.TouchWidth = 300.0f;
    wide.TouchHeight = 100.0f;
    Add("lower", {250, 0, 100, 100});
    const HandleOf<Block> upper = Add("upper", {200, 0, 40, 100});
    upper->typeDescriptor = &wide; // touched from 100 to 400, centre 250
    // The point is in neither rectangle: "upper" covers 200 to 240 and "lower" 250 to 350. Only
    // the touch area from 100 to 400 reaches it.
    EXPECT_EQ(Target(150, 50), "upper") << "the only candidate";
    // The centre of "upper" is 10 away and that of "lower" 40, so distance alone would pick
    // "upper". A rectangle that holds the point beats any touch area.
    EXPECT_EQ(Target(260, 50), "lower") << "its rectangle holds the point, though its centre is "
                                           "farther";
    // An object that takes no touches is no candidate, not even through its touch area.
    upper->acceptsTouch = false;
    EXPECT_EQ(Target(150, 50), "none");
}

TEST_F(ScreenInputTest, AmongTouchAreasOnlyTheNearestCentreWinsAndTheTopmostOnTies)
{
    Game::ObjectEditor area;
    area.TouchX = -50.0f;
    area.TouchY = -50.0f;
    area.TouchWidth = 200.0f;
    area.TouchHeight = 200.0f;
    // Empty rectangles: only their touch areas, centred 50 right of x.
    Add("left", {0, 0, 0, 0})->typeDescriptor = &area;
    Add("right", {40, 0, 0, 0})->typeDescriptor = &area;
    Add("twin of right", {40, 0, 0, 0})->typeDescriptor = &area;
    // The centres are at x 50, 90 and 90, so the point is 30 from "left" and 10 from the other
    // two. The tie goes to the twin, which was added last.
    EXPECT_EQ(Target(80, 50), "twin of right");
    // All three areas hold this point as well, the right ones starting at -10. "left" wins at 40
    // against 80.
    EXPECT_EQ(Target(10, 50), "left");
}

TEST_F(ScreenInputTest, OnlyControlsArePickedWhenOffTheScreenToTheRight)
{
    Add("partly left", {-50, 0, 60, 100});
    Add("gone left", {-200, 200, 100, 100});
    Add("right", {1030, 0, 100, 100});
    Add<Widget>("widget", {1030, 200, 100, 100});
    // The block spans -50 to 10, so a part of it is still on the screen and can be picked.
    EXPECT_EQ(Target(5, 50), "partly left");
    // The point is inside the rectangle of "gone left", but that block lies wholly off the screen.
    EXPECT_EQ(Target(-150, 250), "none");
    EXPECT_EQ(Target(1050, 50), "none");
    // This spot is past the right edge at 1024, just like the block refused above; the widget is
    // picked because it is a Control.
    const auto* widget = ObjectAs<Widget>(Screen().FindPointerTarget({1050, 250}));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->name, "widget");
}

TEST_F(ScreenInputTest, TheTopModalDialogTakesThePointerWherever)
{
    Add("map object", {0, 0, 500, 500});
    const HandleOf<Block> lower = New<Block>("first dialog");
    const HandleOf<Block> upper = New<Block>("second dialog");
    upper->acceptsTouch = true;
    // The dialogs go straight onto the stack and not through AddObject. The last one added is the
    // top one.
    Screen().modalStack.Add(lower);
    Screen().modalStack.Add(upper);
    // The point is inside the map object, and the dialogs were given no size, so it is the stack
    // and not the rectangles that decides.
    EXPECT_EQ(Target(10, 10), "second dialog");
    // The move comes first because a press goes to the hovered object and does no picking of its
    // own.
    Move(900, 700);
    Screen().OnTouchDown({900, 700}, 0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"second dialog enter", "second dialog hover 900,700",
                                        "second dialog down 900,700 #0"}));
}

TEST_F(ScreenInputTest, HoverLeavesTheOldObjectBeforeItEntersTheNew)
{
    Add("a", {0, 0, 100, 100});
    Add("b", {100, 0, 100, 100});
    Move(10, 10);
    Move(20, 10);
    Move(110, 10);
    // Nothing lies at 500, so "b" is left and nothing is entered.
    Move(500, 10);
    EXPECT_EQ(events,
              (std::vector<std::string>{"a enter", "a hover 10,10", "a hover 20,10", "a leave",
                                        "b enter", "b hover 110,10", "b leave"}));
    EXPECT_TRUE(Screen().hovered.IsNull());
}

TEST_F(ScreenInputTest, APressGoesToTheHoveredObjectWhichCapturesItsDragsAndRelease)
{
    const HandleOf<Block> button = Add("button", {0, 0, 100, 100});
    Add("other", {200, 0, 100, 100});
    Move(10, 10);
    events.clear();
    Screen().OnTouchDown({300, 300}, 0); // the press point is not tested again
    // The point lies on "other", yet the move goes to the button, which holds touch 0 since the
    // press.
    Screen().OnTouchMove({250, 50}, 0);
    Screen().OnDoubleTap({250, 50}, 0);
    Screen().OnTouchUp({250, 50}, 0);
    // The first release removed the touch, so this second release and the move after it reach
    // nobody.
    Screen().OnTouchUp({250, 50}, 0);
    Screen().OnTouchMove({250, 50}, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"button down 300,300 #0", "button move 250,50 #0",
                                                "button double 250,50", "button up 250,50 #0"}));
    EXPECT_EQ(Screen().touches.Count(), 0);
}

TEST_F(ScreenInputTest, BothButtonsHoldTouchesOfTheirOwn)
{
    Add("a", {0, 0, 100, 100});
    Add("b", {100, 0, 100, 100});
    Move(10, 10);
    Screen().OnTouchDown({10, 10}, -1);
    Move(110, 10);
    Screen().OnTouchDown({110, 10}, 0);
    ASSERT_EQ(Screen().touches.Count(), 2);
    EXPECT_EQ(Screen().touches.EntryAt(0).key, -1);
    events.clear();
    // The pointer hovers "b" by now, but touch -1 began on "a" and is released there. Touch 0
    // stays with "b".
    Screen().OnTouchUp({1, 1}, -1);
    Screen().OnTouchMove({2, 2}, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"a up 1,1 #-1", "b move 2,2 #0"}));
    EXPECT_EQ(Screen().touches.Count(), 1);
}

TEST_F(ScreenInputTest, APressMovesTheKeyboardFocus)
{
    const HandleOf<Block> textBox = Add("text box", {0, 0, 100, 100});
    textBox->takesFocus = true;
    const HandleOf<Block> label = Add("label", {100, 0, 100, 100});
    label->takesFocus = true;
    // Takes focus but no touches, which sets the two tests a press makes apart from each other.
    label->acceptsTouch = false;
    Add("button", {200, 0, 100, 100});

    Move(10, 10);
    Screen().OnTouchDown({10, 10}, 0);
    EXPECT_EQ(gGame->focus, textBox);
    Move(210, 10);
    Screen().OnTouchDown({210, 10}, 0);
    EXPECT_TRUE(gGame->focus.IsNull()) << "a press on anything else takes the focus away";

    // Hovering skips an object that takes no touches, so a press on it lands
    // on the ground: a touch without an object, consumed by its release.
    Move(110, 10);
    // Set by hand, since a move would not pick the label.
    Screen().hovered = label;
    events.clear();
    Screen().OnTouchDown({110, 10}, 0);
    EXPECT_EQ(gGame->focus, label) << "the focus test comes before the touch test";
    Screen().OnTouchUp({110, 10}, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Screen().touches.Count(), 0);
}

TEST_F(ScreenInputTest, APressRestartsTheHoverGlowOfAHighlightedObject)
{
    const HandleOf<Block> plain = Add("plain", {0, 0, 100, 100});
    const HandleOf<Block> glowing = Add("glowing", {100, 0, 100, 100});
    glowing->hoverHighlight = true;
    for (const HandleOf<Block>& object : {plain, glowing}) {
        // One unit inside the left edge, so the points are at x 1 and x 101 and each block is
        // hovered before its press.
        Move(object->x + 1, 1);
        Screen().OnTouchDown({object->x + 1, 1}, 0);
    }
    // The press leaves the plain block's age at 10 and puts the highlighted one's back to 0.
    EXPECT_EQ(plain->hoverAge, 10.0f);
    EXPECT_EQ(glowing->hoverAge, 0.0f);
}

TEST_F(ScreenInputTest, WheelStepsGoToTheHoveredObject)
{
    Add("list", {0, 0, 100, 100});
    // Nothing is hovered yet; the step only has to pass without an object to go to.
    Screen().OnWheel(2.0f);
    Move(10, 10);
    events.clear();
    Screen().OnWheel(-1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"list wheel -1"}));
}

TEST_F(ScreenInputTest, EveryIdleStepHoversAnewUnderTheStillPointer)
{
    const HandleOf<Block> walker = Add("walker", {0, 0, 100, 100});
    // Only the stored position is set and OnMouseMove is not called, so the hover below can come
    // only from the update step.
    gPointerPosition = {150.0f, 50.0f};
    gGame->Update(0.017f);
    // Moves the block from 0..100 to 100..200, under the pointer at 150. In the second step the
    // update is recorded before the enter, so hovering is worked out after the objects have been
    // updated.
    walker->x = 100.0f;
    gGame->Update(0.017f);
    EXPECT_EQ(events, (std::vector<std::string>{"walker update", "walker update", "walker enter",
                                                "walker hover 150,50"}));
}

} // namespace
} // namespace flowtest
