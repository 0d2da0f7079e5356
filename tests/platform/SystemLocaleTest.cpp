/*
 * Checks the language code taken from the locale variables: LC_ALL wins over LC_MESSAGES, which
 * wins over LANG, and an empty one is passed over.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/system/Locale.h"

TEST(SystemLocale, LanguageOfTheMessageLocale)
{
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", "de"},
        {"", "fr_FR", "de_DE.UTF-8", "fr"},
        {"PT_br.utf8", "fr_FR", "de_DE", "pt"},
        {"", "", "sr_RS@latin", "sr"},
        {"", "", "C.UTF-8", ""},
        {"POSIX", "", "de_DE", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        setenv("LC_ALL", c.all, 1);
        setenv("LC_MESSAGES", c.messages, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(platform::SystemLocaleLanguage(), c.expected) << c.all << "|" << c.lang;
    }
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
}
