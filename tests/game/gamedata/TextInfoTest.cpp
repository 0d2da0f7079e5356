// Labels: the two constructors and the two setters.
#include "gamedata/TextInfo.h"
#include "engine/EngineFolderTest.h"
#include "framework/core/New.h"
#include "framework/media/Resources.h"
#include "framework/render/FormattedText.h"
#include "framework/render/SpriteAnimation.h"

#include <gtest/gtest.h>

namespace {

class TextInfoTest : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        StartEngine();
        // Text is measured with this font, so the width expected for "aa" depends on the row for
        // character 97, the letter 'a'.
        WriteWork("data/fonts/test.fhc", "100 10\n1\n97 0 0 0 5 0\n");
        font = ResourceRef<Font>(Resources::GetFont("data/fonts/test.fhc"));
        WriteWork("data/images/icons/icons.xml", "<animations><animation name=\"wood\"><frame/>"
                                                 "</animation><animation name=\"stone\"><frame/>"
                                                 "</animation></animations>");
        // The tests name an animation by the folder of this file plus the animation's name, as in
        // "data\\images\\icons\\wood".
        LoadSpriteAnimationFile(String("data\\images\\icons\\icons.xml"));
    }
    void TearDown() override
    {
        // The fixture gives up its own reference before the resources are cleared, and the base
        // class tears down last.
        font.Release();
        Resources::Clear();
        EngineFolderTest::TearDown();
    }

    // Start and end are equal for position and fade, so a label stands at its place at once, fully
    // visible, instead of sliding or fading in.
    static void ExpectPlaced(const Game::TextInfo& label, float x, float y)
    {
        EXPECT_EQ(label.X.end, x);
        EXPECT_EQ(label.X.start, x);
        EXPECT_EQ(label.Y.end, y);
        EXPECT_EQ(label.X.duration, 0.25f);
        EXPECT_EQ(label.Fade.end, 1.0f);
        EXPECT_EQ(label.Fade.start, 1.0f);
        EXPECT_EQ(label.Fade.t, 1.0f);
        EXPECT_EQ(label.Fade.mode, 2);
        EXPECT_TRUE(label.Visible);
    }

    ResourceRef<Font> font;
};

TEST_F(TextInfoTest, ATextLabelGainsAnIconAndTurnsWhite)
{
    const Color gold{200, 160, 40, 255};
    HandleOf<Game::TextInfo> label = New<Game::TextInfo>(WString(u"aa"), font, 4, -6, gold);
    ASSERT_FALSE(label->Text.IsNull());
    // Two letters of 5 points each.
    EXPECT_EQ(HandleOf<Game::FormattedText>(label->Text)->width, 10);
    EXPECT_TRUE(label->Animation.IsNull());
    EXPECT_TRUE(label->Colour.end == gold && label->Colour.start == gold);
    EXPECT_EQ(label->Colour.duration, 1.0f);
    ExpectPlaced(*label, 4.0f, -6.0f);
    EXPECT_EQ(label->Margins.Left + label->Margins.Bottom, 0.0f);

    // Kept so that the check below can tell the same text object from a new one with equal
    // content.
    const Handle text = label->Text;
    label->SetAnimation(String("data\\images\\icons\\wood"), 1, 2);
    EXPECT_FALSE(label->Animation.IsNull());
    EXPECT_TRUE(label->Text == text) << "the text stays";
    // The icon replaces the gold given for the text. Both ends of the colour change, so no blend
    // from gold is left.
    EXPECT_TRUE(label->Colour.end == Color::White && label->Colour.start == Color::White);
    ExpectPlaced(*label, 1.0f, 2.0f);
}

TEST_F(TextInfoTest, AnIconLabelGainsAText)
{
    HandleOf<Game::TextInfo> label =
        New<Game::TextInfo>(String("data\\images\\icons\\stone"), 3, 5);
    EXPECT_TRUE(label->Text.IsNull());
    const Handle icon = label->Animation;
    ASSERT_FALSE(icon.IsNull());
    EXPECT_TRUE(label->Colour.end == Color::White);
    ExpectPlaced(*label, 3.0f, 5.0f);

    // Set to a value other than 0.25, so that ExpectPlaced below proves that SetText puts the
    // duration back.
    label->X.duration = 3.0f;
    label->SetText(WString(u"a"), font, 7, 8, Color::Black);
    EXPECT_TRUE(label->Animation == icon) << "the icon stays";
    EXPECT_FALSE(label->Text.IsNull());
    EXPECT_TRUE(label->Colour.end == Color::Black);
    ExpectPlaced(*label, 7.0f, 8.0f);
}

} // namespace
