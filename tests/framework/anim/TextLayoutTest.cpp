#include <gtest/gtest.h>

#include "framework/anim/TextLayout.h"

namespace {

// Every character 10 wide, lines 20 high.
const TextMeasure kMono{[](std::u16string_view text) { return 10.0f * float(text.size()); }, 20.0f};

struct LayoutCase {
    const char* name;
    std::u16string text;
    float width, height, scale, lineFactor;
    std::vector<std::u16string> lines;
    float expectedScale;

    friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }
};

class TextLayoutCases : public testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutCases, LinesAndScale)
{
    const LayoutCase& c = GetParam();
    const TextLines result = LayOutText(kMono, c.text, c.width, c.height, c.scale, c.lineFactor);
    EXPECT_EQ(result.lines, c.lines);
    EXPECT_NEAR(result.scale, c.expectedScale, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextLayoutCases,
    testing::Values(
        // Room for three lines at full size: each line aims at a third of the text.
        LayoutCase{"Fits", u"aaa bbb ccc", 60, 100, 1, 1, {u"aaa ", u"bbb ", u"ccc"}, 1.0f},
        // A word that crosses the target (55) stays when more than half of it fits.
        LayoutCase{
            "CrossingWordStays", u"a bbbb cccc", 100, 100, 1, 1, {u"a bbbb ", u"cccc"}, 1.0f},
        LayoutCase{"CrossingWordMoves", u"a bbbbbb c", 100, 100, 1, 1, {u"a ", u"bbbbbb c"}, 1.0f},
        // "<>" breaks wherever it stands, whatever the box, at the given scale.
        LayoutCase{"Separators", u"ab<>cd<><>ef", 1000, 1000, 1, 1, {u"ab", u"cd", u"ef"}, 1.0f},
        // One long word in a one-line box shrinks to fit.
        LayoutCase{"Shrunk", u"abcdefghij", 50, 20, 1, 1, {u"abcdefghij"}, 0.5f},
        // Nothing fits at full size: the line factor decides how many lines.
        LayoutCase{"Balanced", u"aa bb cc dd", 60, 30, 1, 1, {u"aa bb cc dd"}, 0.5454f},
        LayoutCase{"BalancedTall", u"aa bb cc dd", 60, 30, 1, 4, {u"aa ", u"bb ", u"cc dd"}, 0.5f},
        LayoutCase{"EmptyBox", u"abc", 100, 0, 1, 1, {}, 0.0f},
        LayoutCase{"EmptyText", u"", 100, 100, 1, 1, {}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
