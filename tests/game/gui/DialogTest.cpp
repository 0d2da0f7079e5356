// Dialogs: showing and hiding on the modal stack with the focus, the frame's
// three tables of pieces, the dimming, fade and springy scale; message boxes
// answered by click, Enter and Esc.
#include "GuiTest.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "gui/Dialog.h"
#include "gui/MessageBox.h"

#include <gtest/gtest.h>

namespace {

using Game::Dialog;
using Game::FramePiece;
using Game::MessageBox;

// Keeps the transform and tint it was drawn under.
class DrawProbe : public Game::GameObject {
public:
    // Runs in the middle of the dialog's Draw. Both values are copied, because the dialog puts the
    // renderer's state back before its Draw returns.
    void Draw(Renderer* renderer) override
    {
        transform = renderer->transform2D;
        tint = renderer->tint;
    }
    Transform2D transform;
    Color tint;
};

// The owner of the answers' delegates: what ran, in order.
class Answers : public __BaseClass__ {
public:
    void Yes(Handle) { log.push_back("yes"); }
    void No(Handle) { log.push_back("no"); }
    // Opens a second question over the first.
    void OpenSecond(Handle)
    {
        log.push_back("open second");
        second = New<MessageBox>(WString(u"b"));
        // The box joins the screen before it is shown, in the same order as in the tests.
        Game::GameScreen::Add(gGame->currentScreen, second);
        second->Show();
    }
    std::vector<std::string> log;
    // Lets the test get at the box that was opened inside the delegate.
    HandleOf<MessageBox> second;
};

class DialogTest : public guitest::GuiTest {
protected:
    static HandleOf<Dialog> NewDialog(bool modal)
    {
        HandleOf<Dialog> dialog = New<Dialog>();
        // Set before Show, which decides by it whether to use the stack and the focus.
        dialog->modal = modal;
        Screen().AddObject(dialog);
        return dialog;
    }
    static Array<Handle>& Stack() { return Screen().modalStack; }
    // Moves the mouse there first, so the hover is up to date when the press and release come at
    // the same point.
    static void Click(const FloatPoint& point)
    {
        Screen().OnMouseMove(point);
        Screen().OnTouchDown(point, 0);
        Screen().OnTouchUp(point, 0);
    }
};

TEST_F(DialogTest, ModalDialogsStackAndHandTheFocusBack)
{
    HandleOf<Dialog> lower = NewDialog(true);
    HandleOf<Dialog> upper = NewDialog(true);
    lower->Show();
    upper->Show();
    // A second Show must not put the dialog on the stack again: the count is 2, not 3.
    upper->Show();
    ASSERT_EQ(Stack().Count(), 2);
    EXPECT_EQ(Stack().At(1).Index(), upper.Index());
    EXPECT_EQ(gGame->focus.Index(), upper.Index());
    EXPECT_TRUE(upper->acceptsTouch);

    upper->Hide();
    EXPECT_EQ(Stack().Count(), 1);
    // The focus goes to the dialog that is now on top, and to nothing once the stack is empty.
    EXPECT_EQ(gGame->focus.Index(), lower.Index());
    EXPECT_FALSE(upper->acceptsTouch);
    // Hiding again changes nothing, not even the focus.
    gGame->focus = upper;
    // The focus was put on the hidden dialog by hand. If this second Hide did its work again, the
    // focus would move to lower.
    upper->Hide();
    EXPECT_EQ(gGame->focus.Index(), upper.Index());
    lower->Hide();
    EXPECT_EQ(Stack().Count(), 0);
    EXPECT_TRUE(gGame->focus.IsNull());
}

TEST_F(DialogTest, OnlyModalDialogsStackTakeTheFocusAndSwitchTheirButtons)
{
    for (bool modal : {false, true}) {
        HandleOf<Dialog> dialog = NewDialog(modal);
        HandleOf<Game::Button> button = Game::Button::CreateDialogButton();
        dialog->children.Add(button);
        // Starts off, so that the modal dialog has to switch it on and the other one visibly
        // leaves it alone.
        button->clickEnabled = false;
        gGame->focus.Release();
        dialog->Show();
        EXPECT_EQ(Stack().Count(), modal ? 1 : 0);
        // A released handle has index 0, which here means that nobody has the focus.
        EXPECT_EQ(gGame->focus.Index(), modal ? dialog.Index() : 0);
        EXPECT_EQ(button->clickEnabled, modal);
        dialog->Hide();
        EXPECT_FALSE(button->clickEnabled);
    }
}

TEST_F(DialogTest, AFreshDialogCoversTheScreenUntilPlaced)
{
    HandleOf<Dialog> dialog = NewDialog(false);
    EXPECT_EQ((FloatRect{dialog->x, dialog->y, dialog->w, dialog->h}),
              (FloatRect{0, 0, 1024, 768}));
    EXPECT_EQ(dialog->layer, 600);
    EXPECT_TRUE(dialog->takesFocus);
    // It covers the whole screen from the start, so it must not take touches until it is shown.
    EXPECT_FALSE(dialog->acceptsTouch);
}

TEST_F(DialogTest, TheFramePiecesFollowTheirThreeTables)
{
    HandleOf<Dialog> dialog = NewDialog(false);
    dialog->x = 100;
    dialog->y = 50;
    // Odd sizes make the halves end in .5, so the tables also check the rounding. The dialog spans
    // 100 to 401 across and 50 to 251 down.
    dialog->w = 301;
    dialog->h = 201;
    Game::Animation* c = dialog->frame.cornerLight.Get();
    Game::Animation* b = dialog->frame.borderLight.Get();
    // The pieces are drawn for one side and turned by quarters for the others. Width and height
    // are those before the turn, so the light on the right, 170 by 6, runs down the side.
    const float q = Math::HalfPi;
    const float pi = Math::Pi;
    const FloatPoint bl{0, 1};
    const FloatPoint tl{0, 0};
    const FloatPoint mid{0.5f, 0.5f};
    // Half the 31-point corner light is 15.5, which rounds down to 15.
    const std::array<FramePiece, 8> glow = {{
        {c, {115, 35, 31, 31}, -q, bl},
        {c, {115, 205, 31, 31}, pi, bl},
        {c, {386, 35, 31, 31}, 0, bl},
        {c, {386, 205, 31, 31}, q, bl},
        {b, {115, 35, 270, 6}, 0, tl},
        {b, {386, 266, 270, 6}, pi, tl},
        {b, {416, 66, 170, 6}, q, tl},
        {b, {85, 236, 170, 6}, -q, tl},
    }};
    // The lights stand 15 points off the edges: 100 + 15 = 115 and 401 - 15 = 386 across, 50 - 15
    // = 35 at the top. Between corners of 31 points the long strips measure 301 - 31 = 270 and the
    // short ones 201 - 31 = 170.
    EXPECT_EQ(dialog->frame.GlowPieces(dialog->Rect()), glow);

    Game::Animation* sc = dialog->frame.shadowCorner.Get();
    Game::Animation* s = dialog->frame.shadow.Get();
    // The shadow keeps 2 points inside the dialog, from (102, 52) to (399, 249). Its corners are
    // 16 by 18, which leaves 297 - 32 = 265 by 197 - 36 = 161 for the background, starting at
    // (118, 70). The strips have the same lengths.
    const std::array<FramePiece, 9> shadow = {{
        {sc, {102, 52, 16, 18}, -q, mid},
        {sc, {383, 52, 16, 18}, 0, mid},
        {sc, {383, 231, 16, 18}, q, mid},
        {sc, {102, 231, 16, 18}, pi, mid},
        {s, {118, 52, 265, 8}, 0, mid},
        {s, {399, 70, 161, 8}, q, tl},
        {s, {118, 231, 265, 8}, pi, mid},
        {s, {102, 231, 161, 8}, -q, tl},
        {dialog->frame.background.Get(), {118, 70, 265, 161}, 0, tl},
    }};
    EXPECT_EQ(dialog->frame.ShadowPieces(dialog->Rect()), shadow);

    // The sides are (201 - 30 - 34 - 40) / 2 = 48.5 high: 48 once rounded,
    // and the lower ones start at 50 + 34 + 40 + 48.5, rounded to 172. The
    // bottom border sits 4 points into the corners' height; the weave sticks
    // out 8 points on the left, 13 in from the right.
    const auto plain = [](const HandleOf<Game::Animation>& piece, float px, float py,
                          bool mirrored) {
        // Width and height stay 0 here, so for these pieces only the position and the mirroring
        // are compared.
        return FramePiece{piece.Get(), {px, py, 0, 0}, 0, {}, false, mirrored};
    };
    const auto stretched = [](const HandleOf<Game::Animation>& piece, const FloatRect& rect,
                              bool mirrored) {
        return FramePiece{piece.Get(), rect, 0, {}, true, mirrored};
    };
    // The right-hand pieces are mirrored copies set off from 401 by their width: 401 - 40 = 361
    // for the top corner, 401 - 36 = 365 for the bottom one. The borders fill what is left, 361 -
    // 140 = 221 and 365 - 136 = 229.
    const std::array<FramePiece, 12> frame = {{
        plain(dialog->frame.cornerTop, 100, 50, false),
        plain(dialog->frame.cornerTop, 361, 50, true),
        plain(dialog->frame.cornerBot, 100, 217, false),
        plain(dialog->frame.cornerBot, 365, 217, true),
        stretched(dialog->frame.borderTop, {140, 50, 221, 12}, false),
        stretched(dialog->frame.borderBot, {136, 221, 229, 14}, false),
        plain(dialog->frame.sideWeave, 92, 130, false),
        plain(dialog->frame.sideWeave, 388, 130, true),
        stretched(dialog->frame.sideTop, {100, 80, 10, 48}, false),
        stretched(dialog->frame.sideTop, {391, 80, 10, 48}, true),
        stretched(dialog->frame.sideBot, {100, 172, 12, 48}, false),
        stretched(dialog->frame.sideBot, {389, 172, 12, 48}, true),
    }};
    EXPECT_EQ(dialog->frame.EdgePieces(dialog->Rect()), frame);
}

TEST_F(DialogTest, TheDimmingUsesTheRawFadeAndNothingIsDrawnAtZero)
{
    HandleOf<Dialog> dialog = NewDialog(true);
    // Kept small at the top left, so that the pixel at (1020, 760) is outside the dialog and shows
    // the dimming alone.
    dialog->w = 200;
    dialog->h = 100;
    const auto probe = [&] {
        return Draw([&](Renderer& r) {
            // Paints the screen white without an image, since a black layer over black could not
            // be seen.
            r.DrawImageAt(ResourceRef<Image>(), {0, 0, 1024, 768}, Color::White);
            dialog->Draw(&r);
        });
    };
    ExpectPixels(probe(), {{1020, 760, {255, 255, 255}}}, "fade 0");
    dialog->Show();
    // One second is longer than the fade, so it stands at its end. Then 255 * (255 - 127) / 255 =
    // 128 is left of the white.
    dialog->Update(1.0f);
    // Black at alpha 127 over white.
    ExpectPixels(probe(), {{1020, 760, {128, 128, 128}}}, "fade 1");
}

TEST_F(DialogTest, ItGrowsWhileFadingInAndSwellsWhileFadingOut)
{
    HandleOf<Dialog> dialog = NewDialog(false);
    dialog->x = 100;
    dialog->y = 100;
    dialog->w = 200;
    dialog->h = 100;
    // A child of the dialog, so it is drawn under the dialog's scale and tint.
    HandleOf<DrawProbe> probe = New<DrawProbe>();
    dialog->children.Add(probe);
    // Where the probe's origin, the dialog's corner, lands: the centre
    // (200, 150) plus the scaled distance to it.
    const auto corner = [&] {
        // Each call starts from the identity, so the two numbers read from the matrix are the
        // dialog's corner on the screen.
        renderer->transform2D = Transform2D::Identity;
        dialog->Draw(renderer.get());
        return FloatPoint{probe->transform.m[6], probe->transform.m[7]};
    };
    dialog->Show();
    // A sixth of a second takes the fade to one half. The tint shows it: 255 * 0.5 = 127.5, cut to
    // 127.
    dialog->Update(1.0f / 6.0f);
    const float opening = EaseCurves[22].Evaluate(0.5f);
    EXPECT_NEAR(opening, 0.9268f, 1e-4f);
    // The scale works around the centre: 200 - 92.68 puts the corner at about 107.3, to the right
    // of its final 100, so the dialog is still too small.
    EXPECT_NEAR(corner().x, 200 - 100 * opening, 1e-3f);
    EXPECT_EQ(probe->tint.a, 127);
    // No Update follows, so the fade is still one half and only the curve changes. At 1.0732 the
    // top edge is at 150 - 53.66, about 96.3, which is above its normal 100: the dialog swells as
    // it goes.
    dialog->Hide();
    const float closing = EaseCurves[24].Evaluate(0.5f);
    EXPECT_NEAR(closing, 1.0732f, 1e-4f);
    EXPECT_NEAR(corner().y, 150 - 50 * closing, 1e-3f);

    dialog->Show();
    dialog->Update(1.0f);
    // Exact, because at the end of the fade the scale has to be 1 and the dialog must sit where it
    // was placed.
    EXPECT_EQ(corner().x, 100.0f);
    EXPECT_EQ(probe->tint.a, 255);
    EXPECT_TRUE(renderer->transform2D.isIdentity);
    // Both transform and tint are handed back, so objects drawn after the dialog are neither
    // scaled nor faded.
    EXPECT_EQ(renderer->tint, Color::White);
}

TEST_F(DialogTest, StackedMessageBoxesAnsweredByEnterClickAndEsc)
{
    HandleOf<Answers> answers = New<Answers>();
    HandleOf<MessageBox> first = New<MessageBox>(WString(u"a"));
    first->onYes = Delegate(answers.Index(), &Answers::OpenSecond);
    Screen().AddObject(first);
    first->Show();

    // Enter: the delegate opens the second box first, then the first hides.
    gGame->OnKeyDown(13, 0);
    EXPECT_EQ(answers->log, (std::vector<std::string>{"open second"}));
    HandleOf<MessageBox> second = answers->second;
    // For a moment both boxes are on the stack. The first then leaves from below the second, so
    // Hide must take out its own entry and not simply the top one, and the focus must stay with
    // the second.
    ASSERT_EQ(Stack().Count(), 1);
    EXPECT_EQ(Stack().At(0).Index(), second.Index());
    EXPECT_EQ(gGame->focus.Index(), second.Index());
    EXPECT_FALSE(first->shown);

    // A click on its no button: no delegate set, a plain close.
    Click({second->x + second->noButton->x + 5, second->y + second->noButton->y + 5});
    // An answer without a delegate still closes the box. The button's position counts from the
    // box, which is why the click adds the two, plus 5 points to be inside.
    EXPECT_FALSE(second->shown);
    EXPECT_EQ(Stack().Count(), 0);
    // The first box is already hidden, so there is none left to take the focus.
    EXPECT_TRUE(gGame->focus.IsNull());

    HandleOf<MessageBox> third = New<MessageBox>(WString(u"c"));
    third->onNo = Delegate(answers.Index(), &Answers::No);
    Screen().AddObject(third);
    third->Show();
    // No Update runs before the key, so the key handling must read the flag itself.
    third->noButton->enabled = false;
    gGame->OnKeyDown(27, 0);
    EXPECT_TRUE(third->shown) << "Esc follows the no button's enabled flag";
    third->noButton->enabled = true;
    gGame->OnKeyDown(27, 0);
    // The log is shared by all the boxes and still holds the entry of the first one.
    EXPECT_EQ(answers->log, (std::vector<std::string>{"open second", "no"}));
    EXPECT_FALSE(third->shown);

    // Faded out, the boxes leave the screen.
    Steps(30);
    // A hidden box stays on the screen while it fades and goes only afterwards, which is why the
    // steps above are needed. ObjectAs gives null for an object of another type, so any box still
    // in the list fails the check.
    for (int32_t i = 0; i < Screen().objects.Count(); ++i) {
        EXPECT_EQ(Game::ObjectAs<MessageBox>(Screen().objects.At(i)), nullptr);
    }
}

TEST_F(DialogTest, AMessageBoxNeverShownLeavesAtItsFirstUpdate)
{
    HandleOf<MessageBox> box = New<MessageBox>(WString(u"a"));
    // A new box is not shown and has no fade, just like one that has faded out, so Update flags it
    // for removal. A box therefore has to be shown before its first update.
    box->Update(0.017f);
    EXPECT_TRUE(box->flaggedForRemoval);
}

TEST_F(DialogTest, ALongMessageWrapsAndIsCentredByItsWidth)
{
    // 60 'a's and blanks of 8 points: wrapped within 320 points.
    std::u16string text;
    // Twenty words of 11 letters and a blank are 240 characters, or 1920 points on one line. Three
    // words fit into 320 points and four do not.
    for (int word = 0; word < 20; ++word) {
        text += u"aaaaaaaaaaa ";
    }
    HandleOf<MessageBox> box = New<MessageBox>(WString(text.c_str()));
    const Game::Label& label = *box->label;
    EXPECT_LE(label.w, 320.0f);
    EXPECT_GT(label.h, 10.0f);
    // Centred in the box's 400 points by the width after wrapping, not by the limit: a label 280
    // wide would start at 60.
    EXPECT_EQ(label.x, Math::Round((400.0f - label.w) / 2));
    EXPECT_EQ(label.y, 50.0f);
    EXPECT_EQ(box->yesButton->x, 40.0f);
    EXPECT_EQ(box->noButton->x, 260.0f);
    EXPECT_EQ(box->noButton->y, 150.0f);
    EXPECT_TRUE(box->modal);
}

} // namespace
