#include <string>

#include <gtest/gtest.h>

#include "DataToolTest.h"
#include "tools/content/ImageFiles.h"

namespace {

// Line height 10: 'a' advances 5; 'b' sits one point left of the pen and
// advances 7; the space is blank and advances 10 / 3 = 3.
constexpr const char* kFont = "100 10\n3\n97 0 0 0 5 0\n98 5 0 1 6 -1\n32 -1 0 0 9 0\n";

class TextLayoutCommand : public DataToolTest {
protected:
    // The font's picture beside it, so that reading the font is clean.
    std::string WriteFont()
    {
        content::WritePng(1, 1, {0, 0, 0, 0}, (temp.Path() / "test.png").string());
        return temp.Write("test.fhc", kFont).string();
    }
};

TEST_F(TextLayoutCommand, PrintsTheSizeThenEveryGlyph)
{
    const std::string font = WriteFont();
    EXPECT_EQ(Run({"text-layout", font, "-1", "0", "ab a"}), 0);
    EXPECT_EQ(out.str(), "width 20 height 10\n"
                         "0 97 0 0 5 10\n"
                         "1 98 4 0 6 10\n"
                         "2 32 12 0 3 10\n"
                         "3 97 15 0 5 10\n");
    EXPECT_EQ(err.str(), "");
    // Wrapped: the second word moves down a line; justified lines but the
    // last spread out (the last line here is the second one).
    EXPECT_EQ(Run({"text-layout", font, "14", "1", "aa aa"}), 0);
    EXPECT_EQ(out.str(), "width 13 height 20\n"
                         "0 97 0 0 5 10\n"
                         "1 97 5 0 5 10\n"
                         "2 32 10 0 3 10\n"
                         "3 97 0 10 5 10\n"
                         "4 97 5 10 5 10\n");
    EXPECT_EQ(Run({"text-layout", font, "25", "1", "a a a aa"}), 0);
    EXPECT_NE(out.str().find("3 32 13 0 3 10\n4 97 17 0 5 10\n"), std::string::npos) << out.str();
}

TEST_F(TextLayoutCommand, BadArgumentsGoToStandardError)
{
    const std::string font = WriteFont();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"text-layout", font, "wide", "0", "a"}, 2, "WRAP must be a whole number"},
        {{"text-layout", font, "10", "yes", "a"}, 2, "JUSTIFY must be 0 or 1"},
        {{"text-layout", font, "10", "0"}, 2, "text-layout FONT WRAP JUSTIFY TEXT"},
        {{"text-layout", (temp / "none.fhc").string(), "10", "0", "a"}, 1, "cannot read"},
        {{"text-layout", temp.Write("empty.font", "<font/>").string(), "10", "0", "a"},
         1,
         "holds no symbols"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), c.status) << c.message;
        EXPECT_EQ(out.str(), "") << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

} // namespace
