// Template buttons: the click rules for presses, releases, toggles and the
// enabled switches; templates and their fall-backs; the faces drawn.
#include "GuiTest.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/main/GameMain.h"
#include "framework/media/Font.h"
#include "gui/Button.h"

#include <gtest/gtest.h>

namespace {

// Counts the click delegate, OnClicked and the hover delegates.
class CountingButton : public Game::Button {
public:
    // The delegates name this button by its index in place of a pointer. All three are bound here,
    // so each test starts with the counters connected.
    explicit CountingButton(const String& folder) : Button(folder, false, false)
    {
        onClick = Delegate(ownIndex, &CountingButton::Clicked);
        onHoverEnter = Delegate(ownIndex, &CountingButton::Entered);
        onHoverLeave = Delegate(ownIndex, &CountingButton::Left);
    }
    // Counted apart from the delegate because the two differ: a release outside the button still
    // calls OnClicked but does not run onClick.
    void OnClicked() override { ++onClickedCount; }
    void Clicked(Handle) { ++clickCount; }
    void Entered(Handle) { ++hoverCount; }
    // Shares its counter with Entered, so one enter and one leave make 2.
    void Left(Handle) { ++hoverCount; }

    int clickCount = 0;
    int onClickedCount = 0;
    int hoverCount = 0;
};

class ButtonTest : public guitest::GuiTest {
protected:
    // Sets the position only. The size of 100 by 30 comes from the template.
    HandleOf<CountingButton> MakeButton()
    {
        HandleOf<CountingButton> button =
            New<CountingButton>(String("data\\images\\gui\\dialog_button"));
        button->x = 100.0f;
        button->y = 200.0f;
        return button;
    }
};

// The dialog button covers (100, 200) to (200, 230).
constexpr FloatPoint kInside{150.0f, 215.0f};
// Lies 50 points past the right edge at x 200. The height is that of the inside point, so only x
// decides.
constexpr FloatPoint kOutside{250.0f, 215.0f};

TEST_F(ButtonTest, ReleasesPressesAndToggles)
{
    enum Step { DownIn, MoveOut, MoveIn, UpIn, UpOut };
    struct Case {
        const char* what;
        bool toggle, enabled, clickEnabled;
        std::vector<Step> steps;
        int clicks, onClicked, pressed;
        bool down;
    };
    // A toggle changes its state only on a release inside. In the last case the first press and
    // release leave it down with one click. The second release lands outside, so OnClicked goes to
    // 2 while clicks stay at 1 and the button stays down. A button that is not a toggle ends with
    // pressed at 0 in every case.
    const Case cases[] = {
        {"click", false, true, true, {DownIn, UpIn}, 1, 1, 0, false},
        {"release outside", false, true, true, {DownIn, MoveOut, UpOut}, 0, 1, 0, false},
        {"back inside", false, true, true, {DownIn, MoveOut, MoveIn, UpIn}, 1, 1, 0, false},
        {"click disabled by the dialog", false, true, false, {DownIn, UpIn}, 0, 0, 0, false},
        {"disabled", false, false, true, {DownIn, UpIn}, 0, 0, 0, false},
        {"toggle down", true, true, true, {DownIn, UpIn}, 1, 1, 1, true},
        {"toggle up again", true, true, true, {DownIn, UpIn, DownIn, UpIn}, 2, 2, 0, false},
        {"toggle released outside", true, true, true, {DownIn, UpIn, DownIn, UpOut}, 1, 2, 1, true},
    };
    for (const Case& c : cases) {
        // A new button for each case starts with zero counters and no state from the steps before.
        HandleOf<CountingButton> button = MakeButton();
        button->toggle = c.toggle;
        button->enabled = c.enabled;
        button->clickEnabled = c.clickEnabled;
        for (Step step : c.steps) {
            switch (step) {
            case DownIn:
                button->OnTouchDown(kInside, 0);
                break;
            case MoveOut:
                button->OnTouchMove(kOutside, 0);
                break;
            case MoveIn:
                button->OnTouchMove(kInside, 0);
                break;
            case UpIn:
                button->OnTouchUp(kInside, 0);
                break;
            case UpOut:
                button->OnTouchUp(kOutside, 0);
                break;
            }
        }
        EXPECT_EQ(button->clickCount, c.clicks) << c.what;
        EXPECT_EQ(button->onClickedCount, c.onClicked) << c.what;
        EXPECT_EQ(button->pressed, c.pressed) << c.what;
        EXPECT_EQ(button->down, c.down) << c.what;
    }
}

TEST_F(ButtonTest, APressWithClicksOffStillShowsThePressedFace)
{
    HandleOf<CountingButton> button = MakeButton();
    button->clickEnabled = false;
    // With clickEnabled off the press still counts for the looks, and only the click is held back.
    // The table above shows that the release then brings pressed back to 0.
    button->OnTouchDown(kInside, 0);
    EXPECT_EQ(button->pressed, 1);
    // A twelfth of a second takes the fade halfway. The face tests below run 12 updates of 0.017,
    // which is 0.204 seconds, to get past its end.
    button->Update(1.0f / 12.0f);
    EXPECT_FLOAT_EQ(button->pressFade, 0.5f);
}

TEST_F(ButtonTest, ADisabledButtonHoversButTakesNoTouchesAfterItsNextUpdate)
{
    HandleOf<CountingButton> button = MakeButton();
    button->enabled = false;
    button->OnMouseEnter();
    button->OnMouseLeave();
    // The hover delegates run although the button is disabled.
    EXPECT_EQ(button->hoverCount, 2);
    // Changing enabled does not touch this flag. It follows at the next Update, so code that reads
    // it right after the change sees the old value.
    EXPECT_TRUE(button->acceptsTouch);
    button->Update(0.017f);
    EXPECT_FALSE(button->acceptsTouch);
    // The hover fade stays at zero, so a disabled button reports the hover but does not light up.
    EXPECT_EQ(button->hoverFade, 0.0f);
}

TEST_F(ButtonTest, TemplatesFallBackToTheNormalFaceAndOnlyExactMenuNamesGetTheMenuLook)
{
    Game::Button menu(String("data\\images\\gui\\large_menu_button"), false, true);
    // The placement rectangle is the button's rectangle.
    EXPECT_EQ((FloatRect{menu.x, menu.y, menu.w, menu.h}), (FloatRect{50, 60, 120, 40}));
    // The same sprite, not merely an equal one: a template without an image for the hover borrows
    // the normal face.
    EXPECT_EQ(menu.overImage->sprite.Get(), menu.normalImage->sprite.Get());
    EXPECT_TRUE(menu.pressedImage->mirrorX);
    EXPECT_EQ(menu.captionOffsetY, -5);
    EXPECT_EQ(menu.captionColor, (Color{3, 31, 78, 255}));

    // The closing backslash still finds the same images, but the name is no longer an exact menu
    // name, so the caption gets offset 0, black and the default font.
    Game::Button slashed(String("data\\images\\gui\\large_menu_button\\"), false, false);
    EXPECT_EQ(slashed.normalImage->sprite.Get(), menu.normalImage->sprite.Get());
    EXPECT_EQ(slashed.captionOffsetY, 0);
    EXPECT_EQ(slashed.captionColor, Color::Black);
    EXPECT_EQ(slashed.font.Get(), gGame->defaultFont.Get());

    // A named template that does not exist is an error. Only the constructor without a name gives
    // the plain grey box.
    EXPECT_THROW(Game::Button(String("data\\images\\gui\\no_such_button"), false, false),
                 ProgramError);
}

TEST_F(ButtonTest, FacesFollowTheStateAndTheCaptionIsCentredEvenWhenWider)
{
    HandleOf<CountingButton> button = MakeButton();
    const auto frame = [&] { return Draw([&](Renderer& r) { button->Draw(&r); }); };
    // Runs the press fade to its end, so the pixels show one face and not a mixture of two.
    const auto settle = [&] {
        for (int i = 0; i < 12; ++i) {
            button->Update(0.017f);
        }
    };
    button->OnTouchDown(kInside, 0);
    settle();
    ExpectPixels(frame(), {{110, 205, {0, 0, 255}}}, "pressed");
    button->OnTouchUp(kInside, 0);
    settle();
    ExpectPixels(frame(), {{110, 205, {255, 0, 0}}}, "normal");

    button->enabled = false;
    // Set by hand because no Update runs before the next picture.
    button->pressFade = 0.0f;
    ExpectPixels(frame(), {{110, 205, {128, 128, 128}}}, "inactive face");
    // Without an inactive face of its own the normal one is drawn, greyed.
    button->inactiveImage = button->normalImage;
    // Red 255 comes out as 128, about half, so the greying darkens the face and keeps its hue.
    ExpectPixels(frame(), {{110, 205, {128, 0, 0}}}, "normal face greyed");

    // Twenty 'W's of 20 points: 400 wide over a 100-point button at x 100,
    // so the caption runs from 100 + (100 - 400) / 2 = -50 to 350.
    button->enabled = true;
    // White stands out from both the red face and the black around the button.
    button->captionColor = Color::White;
    button->caption = WString(std::u16string(20, u'W').c_str());
    // The row at y 215 is the middle of the button, 200 + 30 / 2. The text is seen at x 0 and 349,
    // past both sides of the button, and is over at 352. The last pixel lies above the text and
    // still shows the face.
    ExpectPixels(frame(),
                 {{0, 215, {255, 255, 255}},
                  {349, 215, {255, 255, 255}},
                  {352, 215, {0, 0, 0}},
                  {110, 205, {255, 0, 0}}},
                 "caption");
}

TEST_F(ButtonTest, AButtonWithoutATemplateIsAGreyBoxThatDarkensWhenPressed)
{
    // Built without a template, so there are no images and the box gets a default width of 100.
    HandleOf<Game::Button> button = New<Game::Button>();
    button->x = 10.0f;
    button->y = 10.0f;
    EXPECT_EQ(button->w, 100.0f);
    const auto frame = [&] { return Draw([&](Renderer& r) { button->Draw(&r); }); };
    ExpectPixels(frame(), {{50, 50, {225, 225, 225}}});
    button->OnTouchDown({50, 50}, 0);
    for (int i = 0; i < 12; ++i) {
        button->Update(0.017f);
    }
    // 0x60 over 225 at full strength.
    ExpectPixels(frame(), {{50, 50, {96, 96, 96}}});
    button->enabled = false;
    // Clears the press left from above, so that 192 is the grey of the disabled box alone.
    button->pressFade = 0.0f;
    ExpectPixels(frame(), {{50, 50, {192, 192, 192}}});
}

} // namespace
