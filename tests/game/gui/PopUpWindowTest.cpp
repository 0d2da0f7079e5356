// Pop-up windows: the layout of items and controls around an anchor, the
// screen clamps, the flip below, gliding, waiting items, the lifetime and
// the pointer hand-over to the close button.
#include "GuiTest.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Widescreen.h"
#include "gamedata/TextInfo.h"
#include "gui/PopUpWindow.h"

#include <gtest/gtest.h>

namespace {

using Game::PopUpWindow;
using Game::TextInfo;

class PopUpWindowTest : public guitest::GuiTest {
protected:
    void TearDown() override
    {
        // The offset is a global that the layout table changes; left as it was, it would shift the
        // clamps in later tests.
        gWidescreenOffset = 0;
        GuiTest::TearDown();
    }

    // "aaaa": 20 x 10 in the test font, at (x, y) of the content.
    static HandleOf<TextInfo> AddText(PopUpWindow& window, float x = 0, float y = 0)
    {
        HandleOf<TextInfo> item =
            New<TextInfo>(WString(u"aaaa"), gGame->defaultFont, static_cast<int32_t>(x),
                          static_cast<int32_t>(y), Color::Black);
        // The first text opens row 0 and later ones join it, so the items of a window built here
        // share one row and are told apart by their offsets alone.
        if (window.rows.Count() == 0) {
            window.rows.Add(Array<Handle>());
        }
        window.rows.At(0).Add(item);
        return item;
    }
    static HandleOf<Game::GameObject> Anchor(const FloatRect& rect)
    {
        HandleOf<Game::GameObject> anchor = New<Game::GameObject>();
        anchor->x = rect.x;
        anchor->y = rect.y;
        anchor->w = rect.width;
        anchor->h = rect.height;
        return anchor;
    }
    static FloatRect Target(const PopUpWindow& window)
    {
        // Layout writes its result to the ends of the tweens, while x, y, w and h follow in
        // Update. Reading the ends gives the target before anything has moved.
        return {window.xTween.end, window.yTween.end, window.wTween.end, window.hTween.end};
    }
};

TEST_F(PopUpWindowTest, LayoutTable)
{
    struct Case {
        const char* what;
        FloatRect anchor;
        float dy;
        int offset;
        FloatRect target;
    };
    // One item of 20 x 10: the panel is 2 x 15 wider and 5 + 5 + 2 higher.
    const Case cases[] = {
        {"centred above the anchor", {500, 400, 100, 50}, 0, 0, {525, 378, 50, 22}},
        {"pinned to the left edge", {-400, 400, 20, 20}, 0, 171, {-171, 378, 50, 22}},
        {"moved in from the right edge", {1180, 400, 20, 20}, 0, 171, {1145, 378, 50, 22}},
        {"below the anchor, dy turned down", {500, 30, 100, 50}, -20, 0, {525, 100, 50, 22}},
    };
    // The first case is centred on 500 + 50 = 550, so x is 550 - 25 = 525, and y is 400 - 22 =
    // 378. In the last one the place above would be 30 - 22 - 20 = -12, off the screen, so the
    // panel goes below at 30 + 50 + 20 = 100.
    for (const Case& c : cases) {
        // An offset of 171 widens the usable range on both sides, from -171 to 1024 + 171 = 1195.
        // A panel 50 wide therefore stops at x 1145 on the right.
        gWidescreenOffset = c.offset;
        HandleOf<PopUpWindow> window = New<PopUpWindow>();
        AddText(*window);
        window->Layout(Anchor(c.anchor), 0.0f, c.dy);
        EXPECT_EQ(Target(*window), c.target) << c.what;
    }
}

TEST_F(PopUpWindowTest, ItemsAtPositiveOffsetsLeaveTheOriginInTheBox)
{
    HandleOf<PopUpWindow> window = New<PopUpWindow>();
    AddText(*window, 10, 20);
    window->Layout(Anchor({500, 400, 100, 50}), 0.0f, 0.0f);
    // The box runs from the origin to the item's far corner at (30, 30), giving 30 + 30 wide and
    // 30 + 12 high. Measured from the item alone it would be 50 x 22.
    EXPECT_EQ(window->wTween.end, 60.0f);
    EXPECT_EQ(window->hTween.end, 42.0f);
}

TEST_F(PopUpWindowTest, TheFirstLayoutPlacesLaterOnesGlide)
{
    HandleOf<PopUpWindow> window = New<PopUpWindow>();
    AddText(*window);
    window->Layout(Anchor({500, 400, 100, 50}), 0.0f, 0.0f);
    window->Update(0.017f);
    EXPECT_EQ(window->x, 525.0f) << "at once";
    window->Layout(Anchor({500, 400, 100, 50}), 0.0f, 0.0f);
    // A t of 1 is a finished tween. If an equal target restarted it, a window laid out again in
    // each frame would never come to rest.
    EXPECT_EQ(window->xTween.t, 1.0f) << "the same result changes nothing";
    window->Layout(Anchor({600, 400, 100, 50}), 0.0f, 0.0f);
    EXPECT_EQ(window->xTween.t, 0.0f);
    // The new glide starts from where the window stands, so it does not jump.
    EXPECT_EQ(window->xTween.start, 525.0f);
    // The two steps add up to 0.25 s, which completes the glide: the first ends somewhere between
    // 525 and 625, the second exactly on 600 + 50 - 25 = 625.
    window->Update(0.125f);
    EXPECT_GT(window->x, 525.0f);
    EXPECT_LT(window->x, 625.0f);
    window->Update(0.125f);
    EXPECT_EQ(window->x, 625.0f);
}

TEST_F(PopUpWindowTest, TheCloseButtonAddsItsHeightTwiceAroundTheControls)
{
    // The second argument asks for the close button, and this window takes touches.
    HandleOf<PopUpWindow> window = New<PopUpWindow>(PopUpWindow::kForever, true);
    EXPECT_TRUE(window->acceptsTouch);
    AddText(*window);
    HandleOf<Game::Button> button = Game::Button::CreateDialogButton();
    window->controls.Add(button);
    window->Layout(Anchor({500, 400, 100, 50}), 0.0f, 0.0f);
    // 22 for the text, 14 + 20 for the close button, 30 + 10 for the button,
    // 14 again; as wide as close button + 20 + button + the wider corner.
    EXPECT_EQ(window->hTween.end, 22.0f + 34.0f + 40.0f + 14.0f);
    EXPECT_EQ(window->wTween.end, 16.0f + 20.0f + 100.0f + 12.0f);
    const float left = window->xTween.end;
    const float top = window->yTween.end;
    // The sum comes to top + 56, right below the 22 of the text and the 34 of the close button.
    EXPECT_EQ(button->y, top + 10.0f + (22.0f + 34.0f - 10.0f));
    // The button is 100 wide in a panel of 148, so 24 on each side centres it.
    EXPECT_EQ(button->x, left + 24.0f);
    EXPECT_EQ(window->closeButton->x, left + 148.0f - 12.0f - 16.0f);
    EXPECT_EQ(window->closeButton->y, top + 12.0f);

    // A touch on the close button goes to it, not to the control below.
    window->Update(0.0f);
    const FloatPoint onClose{window->closeButton->x + 2, window->closeButton->y + 2};
    window->OnTouchDown(onClose, 0);
    // The window remembers which control took the press and clears that on release, so no later
    // touch is sent to a control that was already let go.
    EXPECT_EQ(window->pressed.Index(), window->closeButton.Index());
    EXPECT_EQ(window->closeButton->pressed, 1);
    window->OnTouchUp(onClose, 0);
    EXPECT_TRUE(window->pressed.IsNull());
}

TEST_F(PopUpWindowTest, OnlyTextsMakeRoomForTheCloseButtonAndTheFrameIgnoresTheTransform)
{
    HandleOf<PopUpWindow> window = New<PopUpWindow>(PopUpWindow::kForever, true);
    HandleOf<TextInfo> text = AddText(*window);
    text->SetText(WString(u"W"), gGame->defaultFont, 0, 0, Color::Red);
    window->rows.At(0).Add(
        New<TextInfo>(String("data\\images\\gui\\checkbox\\big\\checked"), 40, 0));
    window->Layout(Anchor({500, 400, 100, 50}), 0.0f, 0.0f);
    // Layout does not open the window; the test sets the flag, and the 0.1 s that follow let it
    // fade in before it is drawn.
    window->open = true;
    window->Update(0.1f);
    // The content reaches to 40 + 10 for the icon, which with 30 of border makes 80. The height is
    // 22 + 34 + 14 = 70, so the panel centred on 550 and standing on 400 starts at (510, 330).
    ASSERT_EQ((FloatRect{window->x, window->y, window->w, window->h}),
              (FloatRect{510, 330, 80, 70}));
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        // This shifts drawing 300 to the right. Were it applied to the window, the red text at x
        // 530 would turn up at 830, where black is expected.
        r.transform2D.m[6] = 300.0f;
        r.transform2D.isIdentity = false;
        window->Draw(&r);
    });
    // The text 14 + 12 lower than its place, the icon at its own.
    ExpectPixels(frame, {{530, 365, {255, 0, 0}},
                         {530, 337, {255, 255, 255}},
                         {570, 337, {0, 0, 255}},
                         {830, 365, {0, 0, 0}}});
}

TEST_F(PopUpWindowTest, ANewItemWaitsUnseenWhileThePanelGrows)
{
    HandleOf<PopUpWindow> window = New<PopUpWindow>();
    AddText(*window);
    window->Layout(Anchor({500, 400, 100, 50}), 0.0f, 0.0f);
    window->open = true;
    window->Update(0.1f);
    HandleOf<TextInfo> late = AddText(*window, 0, 20);
    // The item's fade is put at 0 by hand, so any rise seen later comes from the window letting it
    // in.
    late->Fade.end = late->Fade.start = 0.0f;
    // The item ends at y 30, so the panel has to grow from 22 to 42.
    window->Layout(Anchor({500, 400, 100, 50}), 0.0f, 0.0f);
    window->Update(0.1f);
    window->Update(0.1f);
    // After 0.2 s the growth is still under way and the item must not show yet. Two more steps
    // take it past the end of the glide, and only then does the fade rise.
    EXPECT_EQ(late->Fade.GetValue(), 0.0f);
    window->Update(0.1f);
    window->Update(0.1f);
    EXPECT_GT(late->Fade.GetValue(), 0.0f);
}

TEST_F(PopUpWindowTest, AHiddenItemKeepsItsRoomUntilItHasFadedOut)
{
    HandleOf<PopUpWindow> window = New<PopUpWindow>();
    AddText(*window);
    HandleOf<TextInfo> second = AddText(*window, 0, 20);
    const auto heightAfterLayout = [&] {
        window->Layout(Anchor({500, 400, 100, 50}), 0.0f, 0.0f);
        return window->hTween.end;
    };
    EXPECT_EQ(heightAfterLayout(), 42.0f);
    second->Visible = false;
    window->Update(0.1f);
    // Clearing Visible merely starts the fade in Update. After 0.1 s the item is still partly seen
    // and keeps its room; 0.2 s later it is gone and the height drops to 10 + 12 = 22.
    EXPECT_EQ(heightAfterLayout(), 42.0f);
    window->Update(0.2f);
    EXPECT_EQ(heightAfterLayout(), 22.0f);
}

TEST_F(PopUpWindowTest, ALifetimeClosesThePanelForGood)
{
    HandleOf<PopUpWindow> window = New<PopUpWindow>(1.0f);
    EXPECT_FALSE(window->acceptsTouch);
    AddText(*window);
    window->Layout(Anchor({500, 400, 100, 50}), 0.0f, 0.0f);
    window->open = true;
    // 58 steps of 0.017 s are 0.986 s, just short of the lifetime of 1 s; the 59th makes 1.003 s
    // and closes the window.
    for (int i = 0; i < 58; ++i) {
        window->Update(0.017f);
    }
    EXPECT_TRUE(window->open);
    EXPECT_EQ(window->fade, 1.0f);
    window->Update(0.017f);
    EXPECT_FALSE(window->open);
    // Setting the flag again does not renew the lifetime: it is spent, so the next update closes
    // the window once more.
    window->open = true;
    window->Update(0.017f);
    EXPECT_FALSE(window->open);
}

TEST_F(PopUpWindowTest, ClosingFadesOutWithFrozenItemsThenClearsOpen)
{
    HandleOf<PopUpWindow> window = New<PopUpWindow>();
    HandleOf<TextInfo> item = AddText(*window);
    window->Layout(Anchor({500, 400, 100, 50}), 0.0f, 0.0f);
    window->open = true;
    window->Update(0.1f);
    // Closing is a request: open stays true during the fade-out, which takes 0.05 s, so that half
    // of it is left after 0.025 s.
    window->closing = true;
    item->Visible = false;
    window->Update(0.025f);
    EXPECT_EQ(window->fade, 0.5f);
    // An item hidden while the panel closes keeps its fade target, so it goes out with the panel
    // and not on its own.
    EXPECT_EQ(item->Fade.end, 1.0f) << "frozen";
    window->Update(0.025f);
    EXPECT_FALSE(window->open);
    EXPECT_FALSE(window->closing);
}

} // namespace
