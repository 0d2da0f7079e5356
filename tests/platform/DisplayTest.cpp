/*
 * Checks the screen saver switch, the reported screen sizes and text conversion both ways between
 * UTF-8 and UTF-16, with well-formed and malformed input.
 */
#include "platform/window/Display.h"
#include "platform/window/Utf16.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Display, ScreenSaverStaysAllowedUntilSwitchedOff)
{
    ASSERT_TRUE(EnsureVideo());
    EXPECT_TRUE(IsScreenSaverEnabled());
    SetScreenSaverEnabled(false);
    EXPECT_FALSE(IsScreenSaverEnabled());
    SetScreenSaverEnabled(true);
    EXPECT_TRUE(IsScreenSaverEnabled());
}

TEST(Display, ScreenAndDesktopSizesAreKnown)
{
    ScreenMode screen = GetScreenSize();
    ScreenMode desktop = GetDesktopMode();
    EXPECT_GT(screen.width, 0);
    EXPECT_EQ(desktop.width, screen.width);
    EXPECT_EQ(desktop.height, screen.height);
    EXPECT_GT(desktop.bitsPerPixel, 0);
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters)
{
    EXPECT_EQ(Utf8ToUtf16("a\xF0\x9F\x98\x80"), u"a\U0001F600");
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    // The number of U+FFFD is part of the result: the overlong pair C0 AF gives one, the cut-off
    // E2 82 gives two.
    for (const Case& c :
         {Case{"\xFF", u"\uFFFD"}, Case{"\xC0\xAF", u"\uFFFD"}, Case{"\xE2\x82", u"\uFFFD\uFFFD"},
          Case{"\xED\xA0\x80x", u"\uFFFDx"}, Case{"\xF4\x90\x80\x80", u"\uFFFD"}}) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    }
    EXPECT_EQ(Utf16ToUtf8(u"\U0001F600\u00E9"), "\xF0\x9F\x98\x80\xC3\xA9");
    // The expected literal is split before b because the escape \xBD would otherwise take b as a
    // further hex digit.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\xEF\xBF\xBD"
                                                                         "b");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
}

} // namespace
