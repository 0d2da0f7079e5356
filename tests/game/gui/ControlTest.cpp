// The widget tree: routing of points into children's coordinates, capture,
// hover, focus, drawing under the parents' translations, and ownership.
#include "../flow/ScreenTest.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "gui/Control.h"

#include <gtest/gtest.h>

namespace {

using flowtest::Block;
using flowtest::events;

class ControlTest : public flowtest::ScreenTest {
protected:
    // The rectangle is in the coordinates of whatever the control is later added to, and for a
    // root in those of the screen.
    static HandleOf<Game::Control> NewControl(const FloatRect& rect)
    {
        HandleOf<Game::Control> control = New<Game::Control>();
        Place(*control, rect);
        return control;
    }
    // The parent's list holds the child, so a test may ignore the returned handle. The block
    // writes the calls it gets into events under its name.
    static HandleOf<Block> AddChild(Game::Control& parent, const std::string& name,
                                    const FloatRect& rect, Color colour = Color::White)
    {
        HandleOf<Block> block = New<Block>(name, colour);
        Place(*block, rect);
        parent.children.Add(block);
        return block;
    }
    static void Place(Game::GameObject& object, const FloatRect& rect)
    {
        object.x = rect.x;
        object.y = rect.y;
        object.w = rect.width;
        object.h = rect.height;
    }
};

TEST_F(ControlTest, ANestedTreeRoutesPointsLessBothOffsetsAndDrawsTranslatedByBoth)
{
    HandleOf<Game::Control> dialog = NewControl({100, 50, 400, 300});
    HandleOf<Game::Control> page = NewControl({20, 10, 200, 200});
    dialog->children.Add(page);
    AddChild(*page, "button", {5, 5, 30, 20}, Color::Red);

    // The page's corner is at (120, 60) on the screen, so (130, 70) arrives as (10, 10). The
    // button's own offset of (5, 5) is not taken off: a child gets points in its parent's
    // coordinates.
    dialog->OnTouchDown({130, 70}, 0);
    // Far outside the button, yet it arrives as (280, 340), because the press captured the button
    // at both levels of the tree.
    dialog->OnTouchMove({400, 400}, 0);
    // The touch number is passed on unchanged, even when it is -1 and the press had 0.
    dialog->OnTouchUp({131, 71}, -1);
    EXPECT_EQ(events, (std::vector<std::string>{"button down 10,10 #0", "button move 280,340 #0",
                                                "button up 11,11 #-1"}));

    renderer->transform2D = Transform2D::Identity;
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        dialog->Draw(&r);
        // Each level must take its translation back after drawing, or whatever is drawn next would
        // be shifted.
        EXPECT_TRUE(r.transform2D.isIdentity);
    });
    // The button covers (125, 65) to (155, 85) on the screen.
    ExpectPixels(frame, {{126, 66, {255, 0, 0}},
                         {154, 84, {255, 0, 0}},
                         {124, 66, {0, 0, 0}},
                         {126, 86, {0, 0, 0}},
                         {106, 56, {0, 0, 0}}});
}

TEST_F(ControlTest, HitTestsAreHalfOpenTakeTheTopmostAndIgnoreVisibilityAndTouchFlags)
{
    HandleOf<Game::Control> root = NewControl({10, 10, 200, 200});
    HandleOf<Block> a = AddChild(*root, "a", {0, 0, 50, 50});
    HandleOf<Block> b = AddChild(*root, "b", {40, 40, 50, 50});
    // The hit test still finds b with this flag off, so a caller that cares about the flag has to
    // check it for itself.
    b->acceptsTouch = false;
    struct Case {
        FloatPoint point;
        int32_t expected; // 0 none, 1 a, 2 b
    };
    // On the screen a covers 10 to 60 and b covers 50 to 100, both ways. The point (55, 55) is
    // inside both, and the child added later wins.
    const Case cases[] = {
        {{55, 55}, 2},  // the overlap goes to the later child
        {{10, 10}, 1},  // left and top edges hit
        {{59, 30}, 1},  // right edge of a is at 60
        {{60, 30}, 0},  // on it: no hit
        {{30, 60}, 0},  // bottom edge of a
        {{99, 99}, 2},  // just inside b's bottom-right
        {{100, 90}, 0}, // b's right edge
    };
    for (const Case& c : cases) {
        // The point is in the coordinates around root, which takes off its own (10, 10) before it
        // compares.
        const Handle hit = root->GetChildAt(c.point);
        const Handle expected = c.expected == 0   ? Handle()
                                : c.expected == 1 ? Handle(a)
                                                  : Handle(b);
        // An empty handle has index 0, so the comparison also covers the cases without a hit.
        EXPECT_EQ(hit.Index(), expected.Index()) << c.point.x << "," << c.point.y;
    }
}

TEST_F(ControlTest, CaptureLastsFromTouchDownToReleaseAndAMissClearsIt)
{
    HandleOf<Game::Control> root = NewControl({0, 0, 200, 200});
    AddChild(*root, "a", {0, 0, 50, 50});

    // A release outside still reaches the child that took the touch.
    root->OnTouchDown({10, 10}, 0);
    root->OnTouchUp({150, 150}, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"a down 10,10 #0", "a up 150,150 #0"}));
    // The release ends the capture wherever it happens, so the next touch starts afresh.
    EXPECT_TRUE(root->capturedChild.IsNull());

    // A press on empty space drops a capture that an earlier touch left.
    events.clear();
    root->OnTouchDown({10, 10}, 0);
    // Nothing lies at (100, 100). The move and release after it are over a again, but no child
    // holds the capture, so a hears nothing more.
    root->OnTouchDown({100, 100}, 0);
    root->OnTouchMove({10, 10}, 0);
    root->OnTouchUp({10, 10}, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"a down 10,10 #0"}));
}

TEST_F(ControlTest, HoverLeavesTheOldChildBeforeEnteringTheNewAndTheWheelFollowsIt)
{
    HandleOf<Game::Control> root = NewControl({100, 0, 200, 200});
    AddChild(*root, "a", {0, 0, 50, 50});
    AddChild(*root, "b", {60, 0, 50, 50});

    // The first move gives an enter and a hover, the second over the same child only a hover. The
    // move to 170 leaves a before it enters b, which gets x 70: the root's 100 is taken off, b's
    // own 60 is not.
    root->OnMouseMove({110, 10});
    root->OnMouseMove({111, 11});
    root->OnMouseMove({170, 10});
    root->OnWheel(-2.0f);
    root->OnMouseMove({100, 100});
    // No child is hovered any more, so this turn of the wheel leaves no event.
    root->OnWheel(1.0f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"a enter", "a hover 10,10", "a hover 11,11", "a leave",
                                        "b enter", "b hover 70,10", "b wheel -2", "b leave"}));
}

TEST_F(ControlTest, AFocusTakingChildTakesTheKeyboardFocusOnTouch)
{
    HandleOf<Game::Control> root = NewControl({0, 0, 200, 200});
    HandleOf<Block> field = AddChild(*root, "field", {0, 0, 50, 50});
    AddChild(*root, "plain", {100, 0, 50, 50});
    field->takesFocus = true;
    // The focus starts on the root, so the test can tell a focus left alone from one that was
    // cleared.
    gGame->focus = root;

    root->OnTouchDown({120, 10}, 0);
    EXPECT_EQ(gGame->focus.Index(), root.Index());
    root->OnTouchDown({10, 10}, 0);
    EXPECT_EQ(gGame->focus.Index(), field.Index());
}

TEST_F(ControlTest, UpdateVisitsChildrenInOrderAndAnEmptyControlLeavesTheTransform)
{
    HandleOf<Game::Control> root = NewControl({0, 0, 200, 200});
    AddChild(*root, "a", {0, 0, 10, 10});
    AddChild(*root, "b", {0, 0, 10, 10});
    root->Update(0.017f);
    EXPECT_EQ(events, (std::vector<std::string>{"a update", "b update"}));

    // Its offset of (7, 9) would show in the transform if drawing left a translation behind.
    HandleOf<Game::Control> empty = NewControl({7, 9, 10, 10});
    Transform2D scaled = Transform2D::Scale(2.0f);
    // A scale rather than the identity, so a control that simply reset the transform would fail
    // too.
    renderer->transform2D = scaled;
    empty->Draw(renderer.get());
    EXPECT_EQ(renderer->transform2D, scaled);
}

TEST_F(ControlTest, ChildrenLiveWhileTheirParentDoesAndNameIt)
{
    HandleOf<Game::Control> root = NewControl({0, 0, 200, 200});
    HandleOf<Game::Control> kept = NewControl({0, 0, 10, 10});
    root->children.Add(kept);
    {
        // Once this scope ends, only the list of children keeps the control alive.
        HandleOf<Game::Control> dropped = NewControl({0, 0, 10, 10});
        root->children.Add(dropped);
    }
    EXPECT_EQ(kept->GetParent().Index(), root.Index());
    // Noted while the control exists, since its table entry is looked up after it is gone.
    const int32_t droppedIndex = root->children.GetAt(1).Index();
    EXPECT_THROW(root->children.GetAt(2), ProgramError);

    // Frees the root and with it the list. The dropped child had no other owner, so its entry is
    // emptied. The kept one lives on through the local handle, and its parent must read as null
    // instead of naming a dead object.
    root.Release();
    EXPECT_EQ(ObjectTable::Instance->entries[droppedIndex].block, nullptr);
    EXPECT_TRUE(kept->GetParent().IsNull());

    // The list is the only owner of this child. Removing it leaves the list empty, and another
    // removal throws.
    kept->children.Add(New<Game::Control>());
    kept->children.RemoveFirst();
    EXPECT_EQ(kept->children.items.Count(), 0);
    EXPECT_THROW(kept->children.RemoveFirst(), ProgramError);
}

} // namespace
