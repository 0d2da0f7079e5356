// Labels, check boxes, sliders and progress bars.
#include "GuiTest.h"

#include "framework/core/New.h"
#include "framework/render/Renderer.h"
#include "gui/CheckBox.h"
#include "gui/Label.h"
#include "gui/ProgressBar.h"
#include "gui/Slider.h"

#include <gtest/gtest.h>

namespace {

using Game::CheckBox;
using Game::Label;
using Game::ProgressBar;
using Game::Slider;

// What a check box's delegates saw, in order.
class CheckLog : public __BaseClass__ {
public:
    void Checked(Handle) { log.push_back("checked"); }
    void Toggled(Handle) { log.push_back("toggled"); }
    std::vector<std::string> log;
};

// Counts the slider's change notices.
class CountingSlider : public Slider {
public:
    explicit CountingSlider(float value) : Slider(String("data\\images\\gui\\slider"), value)
    {
        // The delegate is bound after the base constructor has set the starting value, so that
        // value is not counted; what counts is change by the pointer.
        onChange = Delegate(ownIndex, &CountingSlider::Changed);
    }
    void Changed(Handle) { ++changes; }
    int changes = 0;
};

using grtest::Rgb;

class SmallWidgetsTest : public guitest::GuiTest {
protected:
    platform::PixelImage DrawOne(Game::GameObject& widget)
    {
        return Draw([&](Renderer& r) { widget.Draw(&r); });
    }
};

TEST_F(SmallWidgetsTest, ALabelScalesItsColoursAlphaByItsFade)
{
    HandleOf<Label> label = New<Label>(WString(u"W"), Color{255, 255, 255, 128});
    label->x = 100.7f;
    label->y = 50.0f;
    // Half of 255 is 127.5, cut to 127 before the colour's own alpha comes in; 127 x 128 / 255 =
    // 63.7 is cut again to 63.
    label->fade = 0.5f;
    // Alpha floor(127 x 128 / 255) = 63 over black, from x 100 (truncated).
    ExpectPixels(DrawOne(*label),
                 {{100, 55, {63, 63, 63}}, {119, 55, {63, 63, 63}}, {121, 55, {0, 0, 0}}});

    // With a duration of 0 the fade has to reach its end in a single step, where a plain division
    // by the duration would give no usable progress.
    label->fadeDuration = 0.0f;
    label->fadingIn = false;
    label->Update(0.017f);
    EXPECT_EQ(label->fade, 0.0f);

    // Both 0 and -1 mean no wrapping, so the text stays on one line of 10: four letters of 5 and a
    // blank of 3 make 23.
    for (int32_t wrap : {0, -1}) {
        label->SetText(WString(u"ab ab"), wrap);
        EXPECT_EQ(label->w, 23.0f);
        EXPECT_EQ(label->h, 10.0f);
    }
    // The fraction is cut only in drawing; the label's own position keeps it.
    EXPECT_EQ(label->x, 100.7f);
}

TEST_F(SmallWidgetsTest, ACheckBoxTogglesOnAnyReleaseAndTellsItsOwnerInOrder)
{
    HandleOf<CheckLog> owner = New<CheckLog>();
    HandleOf<CheckBox> box = New<CheckBox>(String("data\\images\\gui\\checkBox\\big"));
    box->onChecked = Delegate(owner.Index(), &CheckLog::Checked);
    box->onToggled = Delegate(owner.Index(), &CheckLog::Toggled);
    box->OnTouchDown({5, 5}, 0);
    // The release lies far outside the box and toggles it all the same: the press decides, not the
    // place of the release.
    box->OnTouchUp({500, 500}, 0);
    EXPECT_TRUE(box->isChecked);
    box->OnTouchDown({5, 5}, 0);
    box->OnTouchUp({5, 5}, 0);
    EXPECT_FALSE(box->isChecked);
    // Checking tells onChecked first and onToggled second; unchecking tells onToggled alone.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"checked", "toggled", "toggled"}));
}

TEST_F(SmallWidgetsTest, ADisabledCheckBoxIgnoresInputAndFreezesItsFades)
{
    HandleOf<CheckBox> box = New<CheckBox>(String("data\\images\\gui\\checkbox\\big"));
    box->isChecked = true;
    box->OnMouseEnter();
    box->Update(0.05f);
    // Both fades are caught on their way, so any further movement while the box is disabled would
    // show.
    const float hover = box->hoverFade;
    const float check = box->checkFade;
    EXPECT_GT(hover, 0.0f);
    box->enabled = false;
    box->OnMouseLeave();
    box->OnTouchDown({5, 5}, 0);
    box->OnTouchUp({5, 5}, 0);
    // The state is changed directly, past the input, which gives the tick a reason to fade; a
    // disabled box must still leave checkFade where it was.
    box->isChecked = false;
    box->Update(0.05f);
    EXPECT_TRUE(box->isHovered);
    EXPECT_EQ(box->hoverFade, hover);
    EXPECT_EQ(box->checkFade, check);
    // Greyed red image, no tick over its middle.
    ExpectPixels(DrawOne(*box), {{10, 10, {128, 0, 0}}});
    box->enabled = true;
    box->isChecked = true;
    // The fades are set to their ends by hand so that the box can be drawn without an update: the
    // tick covers the middle in blue, and the red image shows near the corner.
    box->checkFade = 1.0f;
    box->hoverFade = 0.0f;
    ExpectPixels(DrawOne(*box), {{10, 10, {0, 0, 255}}, {2, 2, {255, 0, 0}}});
}

TEST_F(SmallWidgetsTest, ACheckBoxIsAsWideAsItsImageCaptionAndGap)
{
    CheckBox plain(String("data\\images\\gui\\checkbox\\big"));
    // Without a caption the gap is left out too, and the width is the image's 20 alone.
    EXPECT_EQ(plain.w, 20.0f);
    CheckBox captioned(String("data\\images\\gui\\checkbox\\big"), true, WString(u"ab"), 6.0f);
    EXPECT_EQ(captioned.w, 20.0f + 10.0f + 6.0f);
    EXPECT_TRUE(captioned.isChecked);
    captioned.SetText(WString(u"abWa"));
    // The width is worked out anew for the new text: three letters of 5 and a W of 20 make 35.
    EXPECT_EQ(captioned.w, 20.0f + 35.0f + 6.0f);
}

TEST_F(SmallWidgetsTest, ASliderStartsInRangeAndFollowsThePointer)
{
    const std::pair<float, float> starts[] = {
        {1.5f, 0.0f}, {-0.2f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.3f, 0.3f}};
    for (auto [given, expected] : starts) {
        // A start outside 0 to 1 becomes 0, even 1.5; only the pointer is taken to the nearer end.
        // The path may end in a backslash or not.
        EXPECT_EQ(Slider(String("data\\images\\gui\\slider\\"), given).value, expected) << given;
    }
    // Caps of 10 at both ends of a 100-point bar: 120 wide from x 50.
    HandleOf<CountingSlider> slider = New<CountingSlider>(0.5f);
    slider->x = 50.0f;
    EXPECT_EQ(slider->w, 120.0f);
    EXPECT_EQ(slider->h, 20.0f);
    const std::pair<float, float> touches[] = {
        {55.0f, 0.0f}, {165.0f, 1.0f}, {85.0f, 0.25f}, {-200.0f, 0.0f}, {900.0f, 1.0f}};
    // The value is (pointer - 50 - 10) / 100, held between 0 and 1. A pointer at 85 gives 0.25,
    // while 55 and 165 lie on the caps and give the ends.
    for (auto [pointer, expected] : touches) {
        slider->OnTouchMove({pointer, 5.0f}, 0);
        EXPECT_FLOAT_EQ(slider->value, expected) << pointer;
    }
    slider->OnTouchDown({110.0f, 5.0f}, 0);
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    // Five moves and one press, each of which changed the value.
    EXPECT_EQ(slider->changes, 6);
}

TEST_F(SmallWidgetsTest, ASliderDrawsTheFullBarUpToItsValueAndTheIndicatorFourPointsBefore)
{
    Slider slider(String("data\\images\\gui\\slider"), 0.5f);
    slider.x = 100.0f;
    // The bar from 110; full (green) to 160, empty (blue) beyond; the
    // indicator (red) from 160 - 6 - 4 = 150 to 162.
    ExpectPixels(DrawOne(slider), {{130, 10, {0, 255, 0}},
                                   {180, 10, {0, 0, 255}},
                                   {151, 2, {255, 0, 0}},
                                   {161, 2, {255, 0, 0}},
                                   {163, 2, {0, 0, 0}}});
    // At 0 the indicator starts at 110 - 10 = 100 and ends at 112, so it covers the left cap, and
    // the bar beyond it is all empty.
    slider.value = 0.0f;
    ExpectPixels(DrawOne(slider),
                 {{101, 2, {255, 0, 0}}, {111, 10, {255, 0, 0}}, {125, 10, {0, 0, 255}}});
}

TEST_F(SmallWidgetsTest, AProgressBarFillsByWholePointsWithAFadedFront)
{
    HandleOf<ProgressBar> bar =
        New<ProgressBar>(0.0f, String("data\\images\\gui\\progress_bar\\bonus_bar"), true);
    bar->x = 100.0f;
    bar->y = 100.0f;
    EXPECT_EQ(bar->w, 116.0f);
    EXPECT_EQ(bar->h, 16.0f);
    const Rgb blue{0, 0, 255};
    const Rgb red{255, 0, 0};
    // This is the empty middle and white the full one; for the caps, blue is empty and red is
    // full.
    const Rgb middle{0, 64, 0};
    const Rgb white{255, 255, 255};
    struct Case {
        float value;
        Rgb left, firstColumn, halfway, right;
    };
    // The caps are 8 wide; the middle runs from 108 to 208.
    const Case cases[] = {
        {0.0f, blue, middle, middle, blue},
        {0.004f, red, {102, 140, 102}, middle, blue},
        {0.5f, red, white, middle, blue},
        {1.0f, red, white, white, red},
    };
    // The left cap turns full with the first trace of a value, the right one only at 1. A value of
    // 0.004 fills 0.4 of a point: no whole column, just the front at 0.4 strength, so 255 x 0.4 =
    // 102 for red and 102 + 64 x 0.6 = 140 for green.
    for (const Case& c : cases) {
        bar->SetValue(c.value);
        ExpectPixels(DrawOne(*bar),
                     {{102, 108, c.left},
                      {108, 108, c.firstColumn},
                      {159, 108, c.halfway},
                      {212, 108, c.right}},
                     std::to_string(c.value));
    }
    // The fill is 50 points and ends at 108 + 50 = 158. Column 157 is the last full one, and with
    // no fraction left there is no faded front at 158.
    bar->SetValue(0.5f);
    ExpectPixels(DrawOne(*bar), {{157, 108, white}, {158, 108, middle}});
    bar->SetValue(7.0f);
    EXPECT_EQ(bar->value, 1.0f);
    bar->SetValue(-1.0f);
    EXPECT_EQ(bar->value, 0.0f);
}

TEST_F(SmallWidgetsTest, TheLoadingCaptionPulsesOnlyOnceFullAndTheBarFadesWithItsVisibility)
{
    ProgressBar bar(0.0f, String("data\\images\\gui\\progress_bar\\bonus_bar\\"), false);
    // The last argument decides whether the bar is seen from the start; with false it has to fade
    // in.
    EXPECT_EQ(bar.visibleFade, 0.0f);
    bar.visible = true;
    // A twelfth of a second brings half the fade, so the whole takes a sixth.
    bar.Update(1.0f / 12.0f);
    EXPECT_FLOAT_EQ(bar.visibleFade, 0.5f);

    bar.showText = true;
    bar.SetValue(0.5f);
    bar.Update(0.1f);
    EXPECT_FLOAT_EQ(bar.activeFade, 0.3f);
    EXPECT_EQ(bar.pulse, 0.0f);
    bar.SetValue(1.0f);
    bar.Update(0.1f);
    EXPECT_FLOAT_EQ(bar.pulse, 0.6f);
    // On reaching 1 the active fade runs back from 0.3 while the pulse begins; the steps build on
    // one another and cannot be reordered.
    EXPECT_FLOAT_EQ(bar.activeFade, 0.0f);
    bar.SetValue(0.5f);
    bar.Update(0.1f);
    EXPECT_FLOAT_EQ(bar.pulse, 0.6f) << "kept when the value drops again";
}

} // namespace
