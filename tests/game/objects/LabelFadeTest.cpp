// Labels fading towards their visibility and the colour they draw in.
#include "ObjectTest.h"

#include "framework/core/New.h"
#include "gamedata/TextInfo.h"

#include <gtest/gtest.h>

namespace {

// Checks how a text label's fade, offset and colour move through UpdateFades, and how the fade
// mixes with the colour's alpha in DrawColour. SetUp makes a fresh label on a sprite it has just
// written, and the tests then overwrite the label's tweens and advance them by hand. A step of 0
// seconds lets the label react to a changed Visible flag without time passing.
class LabelFadeTest : public objecttest::ObjectTest {
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        WriteSprites("icons", {{"coin", 1}});
        label = New<Game::TextInfo>(String("data\\icons\\coin"), 0, 0);
    }

    HandleOf<Game::TextInfo> label;
};

TEST_F(LabelFadeTest, HalfFadedOpaqueColoursDrawAtAlpha127)
{
    struct Case {
        float fade;
        uint8_t alpha;
        uint8_t drawn;
    };
    // The third case expects 99, not 100, which fits the fade becoming a byte first: 0.5 gives
    // 127, and 127 * 200 / 255 = 99.6 is cut off.
    for (const Case& c :
         {Case{0.5f, 255, 127}, Case{1.0f, 255, 255}, Case{0.5f, 200, 99}, Case{0.0f, 255, 0}}) {
        label->Fade = Tween{c.fade, c.fade, 1.0f, 1.0f, Tween::EaseOutMode};
        label->Colour.end = label->Colour.start = Color{10, 20, 30, c.alpha};
        const Color drawn = label->DrawColour();
        EXPECT_EQ(drawn.a, c.drawn) << c.fade << " of " << int(c.alpha);
        EXPECT_EQ(drawn.g, 20);
    }
}

TEST_F(LabelFadeTest, ALabelHiddenWhileFadingInFadesOutFromWhereItIs)
{
    // The first value is the end and the second the start, so this fade runs from 0 up to 1.
    label->Fade = Tween{1.0f, 0.0f, 0.0f, 1.0f, Tween::Linear};
    label->UpdateFades(0.4f);
    EXPECT_FLOAT_EQ(label->Fade.GetValue(), 0.4f);
    label->Visible = false;
    label->UpdateFades(0.0f);
    EXPECT_FLOAT_EQ(label->Fade.start, 0.4f) << "not from 1";
    EXPECT_EQ(label->Fade.end, 0.0f);
    // Half of the one second takes the fade from 0.4 halfway to 0, which is 0.2.
    label->UpdateFades(0.5f);
    EXPECT_FLOAT_EQ(label->Fade.GetValue(), 0.2f);
    label->Visible = true;
    label->UpdateFades(0.0f);
    EXPECT_EQ(label->Fade.end, 1.0f);
    EXPECT_FLOAT_EQ(label->Fade.start, 0.2f);
}

TEST_F(LabelFadeTest, TheOffsetAndColourAdvanceWithTheFade)
{
    label->X = Tween{10.0f, 0.0f, 0.0f, 0.5f, Tween::Linear};
    label->Colour = ColorTween{Color::White, Color::Black, 0.0f, 1.0f, Tween::Linear};
    label->UpdateFades(0.25f);
    EXPECT_FLOAT_EQ(label->X.GetValue(), 5.0f);
    EXPECT_EQ(label->Colour.t, 0.25f);
}

} // namespace
