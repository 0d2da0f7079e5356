// The texts of the simple field kinds, read and written, and the tables of
// named values.
#include "MetadataTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace metadatatest;
using xmlbintest::Text;
using xmlbintest::TestDocument;

// Reads texts into a small record with one field of each simple kind, writes values back as text,
// and checks the tables that pair named values with their names. A read case goes as a binary
// document through ReadBytes into a Probe, and then through WrittenText to the text it is compared
// with. Fields hands each member to a visitor together with its name, which is how TextFinder
// picks out the one field a case is about.
struct ProbeFields {
    String Text;
    int32_t Number = 0;
    float Amount = 0.0f;
    bool Flag = false;
    Game::IntPoint Point;
    FloatPoint Spot;
    MiniGameKind Game = MiniGameKind::None;

    template <class V> void Fields(V& v)
    {
        // The name passed here is the one that documents and the read cases must use, whatever the
        // member is called.
        v("Text", Text);
        v("Number", Number);
        v("Amount", Amount);
        v("Flag", Flag);
        v("Point", Point);
        v("Spot", Spot);
        v("Game", Game);
    }
};
using Probe = Record<ProbeFields>;

// The written text of one field.
struct TextFinder {
    const char* field;
    // Stays empty when no field has the wanted name.
    WString text;

    template <class T> void operator()(const char* name, T& value)
    {
        if (std::strcmp(name, field) == 0) {
            text = FieldText(value);
        }
    }
};

// The probe cannot be const, because Fields hands the visitor references that it could write
// through.
std::string WrittenText(Probe& probe, const char* field)
{
    TextFinder finder{field, WString()};
    probe.Fields(finder);
    return WStringToString(finder.text).Chars();
}

// Both texts go into one element as two value attributes, so text is read over what first has set.
struct ReadCase {
    const char* field;
    const char16_t* first; // a readable value given before the text
    const char16_t* text;
    // The field as it is written again, not as it was given: 2,5 comes back as 2.5.
    const char* expected;
};

TEST(MetadataValueText, ReadingKeepsTheValueBeforeAnUnreadableText)
{
    UseFieldKindNames();
    // The kinds treat bad text differently. A float takes a comma, an exponent or trailing text,
    // and gives 0 for abc. An integer keeps its 9 for +7, a leading blank or a comma, yet a lone
    // minus gives 0. A flag keeps its value for yes. A point keeps both halves if the first is
    // unreadable, and an unknown named value turns into None.
    const ReadCase cases[] = {
        {"Amount", u"9", u"2,5", "2.5"},
        {"Amount", u"9", u"abc", "0"},
        {"Amount", u"9", u"3.25 xyz", "3.25"},
        {"Amount", u"9", u"1e2", "100"},
        {"Amount", u"9", u"+7", "7"},
        {"Amount", u"9", u"-", "0"},
        {"Number", u"9", u"+7", "9"},
        {"Number", u"9", u"-", "0"},
        {"Number", u"9", u"", "0"},
        {"Number", u"9", u" 3", "9"},
        {"Number", u"9", u"2,5", "9"},
        {"Number", u"9", u"-12", "-12"},
        {"Flag", u"0", u"TRUE", "true"},
        {"Flag", u"0", u" true", "false"},
        {"Flag", u"1", u"0", "false"},
        {"Flag", u"1", u"yes", "true"},
        {"Point", u"9;9", u" 3 ; -4 ", "3; -4"},
        {"Point", u"9;9", u"3;", "3; 0"},
        {"Point", u"9;9", u"a;4", "9; 9"},
        {"Spot", u"9;9", u" 1,5 ; -2 ", "1.5; -2"},
        {"Game", u"TicTacToe", u"none", "None"},
        {"Game", u"TicTacToe", u"TicTacToe ", "None"},
        {"Game", u"None", u"TicTacToe", "TicTacToe"},
        {"Text", u"old", u"abc", "abc"},
    };
    for (const ReadCase& c : cases) {
        TestDocument doc;
        // The field names are plain ASCII, so widening them char by char gives the right UTF-16
        // text.
        const std::u16string name(c.field, c.field + std::strlen(c.field));
        doc.Start("probe")
            .Start("simplefield", {Text("name", name), Text("value", c.first), Text("value", c.text)})
            .End()
            .End();
        Probe probe;
        // The binary form is needed here, as it keeps the two values apart.
        ReadBytes(doc.Binary(), probe);
        EXPECT_EQ(WrittenText(probe, c.field), c.expected)
            << c.field << " from \"" << WStringToString(WString(c.text)).Chars() << '"';
    }
}

TEST(MetadataValueText, WritingWhateverTheValue)
{
    EXPECT_EQ(FieldText(2.0f), WString(u"2"));
    EXPECT_EQ(FieldText(100.0f), WString(u"100"));
    EXPECT_EQ(FieldText(0.1f), WString(u"0.1"));
    EXPECT_EQ(FieldText(-0.5f), WString(u"-0.5"));
    // Too small for the digits that are written, so it comes out as 0 and not with an exponent.
    EXPECT_EQ(FieldText(1e-8f), WString(u"0"));
    EXPECT_EQ(FieldText(Game::IntPoint{12, -3}), WString(u"12; -3"));
    EXPECT_EQ(FieldText(FloatPoint{1.5f, -0.25f}), WString(u"1.5; -0.25"));
    EXPECT_EQ(FieldText(-7), WString(u"-7"));
    EXPECT_EQ(FieldText(true), WString(u"true"));
    EXPECT_EQ(FieldText(false), WString(u"false"));
    // As a signed byte E9 is -23, which widens to FFE9 and not to 00E9.
    EXPECT_EQ(FieldText(String("a\xE9")), WString(u"a\xFFE9")); // bytes sign-extended
}

// Every value of a table to its name and back; the value after the last, and
// -1, cannot be written.
template <class E> void ExpectRoundTrip(int32_t count, const char16_t* last)
{
    // Values run from 0 without gaps, so count is also the first value past the table: for
    // BonusKind 0 to 6 have names and 7 raises.
    for (int32_t value = 0; value < count; ++value) {
        const WString name = NamedValue<E>::ToText(static_cast<E>(value));
        EXPECT_EQ(static_cast<int32_t>(NamedValue<E>::FromText(name)), value);
    }
    // The loop only shows that the two directions agree, so the last name is also compared with
    // its text.
    EXPECT_EQ(NamedValue<E>::ToText(static_cast<E>(count - 1)), WString(last));
    EXPECT_THROW(NamedValue<E>::ToText(static_cast<E>(count)), ProgramError);
    EXPECT_THROW(NamedValue<E>::ToText(static_cast<E>(-1)), ProgramError);
}

TEST(MetadataValueText, NamedValueTablesRoundTrip)
{
    // A value added to one of these kinds has to raise the count here, and a new last value
    // changes the name as well.
    ExpectRoundTrip<BonusKind>(7, u"FreezeTime");
    ExpectRoundTrip<TutorialTipType>(7, u"Demolition");
    ExpectRoundTrip<TutorialTipTrigger>(28, u"BuildingCanCollect");
    ExpectRoundTrip<WeatherEffectType>(2, u"Snow");
    ExpectRoundTrip<AmbientKind>(15, u"Jungle");
    ExpectRoundTrip<MusicTrack>(9, u"NewYear");
    ExpectRoundTrip<StoneFallSpawnMode>(4, u"All");
    ExpectRoundTrip<MiniGameKind>(2, u"TicTacToe");
    ExpectRoundTrip<EndingScenarioKind>(5, u"KelvorsGoAway");
    EXPECT_EQ(TutorialTipTriggerToText(TutorialTipTrigger::SilverLE), WString(u"SilverLE"));
    // Names are matched with their case. One that is not in the table raises nothing but gives a
    // fallback, Rain for weather and None for a bonus.
    EXPECT_EQ(WeatherEffectTypeFromText(WString(u"snow")), WeatherEffectType::Rain);
    EXPECT_EQ(BonusKindFromText(WString()), BonusKind::None);
}

} // namespace
