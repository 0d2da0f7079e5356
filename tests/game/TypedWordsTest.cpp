/*
 * Sends characters through the window message handler and checks which registered words are
 * recognised at the end of the typed text, and how much of that text is kept.
 */
#include "GameFixture.h"

#include "framework/main/GameInput.h"
#include "framework/main/TypedWords.h"

namespace gametest {
namespace {

using TypedWordsTest = GameTest;

void Type(const std::string& text)
{
    for (char c : text) {
        // Message 258 is WM_CHAR; the cast keeps a char above 127 from turning negative.
        OnWindowMessage(258, static_cast<uint8_t>(c), 0);
    }
}

std::vector<std::string> Codes()
{
    std::vector<std::string> codes;
    for (const std::string& call : calls) {
        if (call.rfind("code ", 0) == 0) {
            codes.push_back(call);
        }
    }
    return codes;
}

TEST_F(TypedWordsTest, AWordMatchesAtTheEndOfLongerTypingInAnyLetterCase)
{
    TypedWords::Register("TrelKomb");
    TypedWords::Register("hulfrodex");
    EXPECT_EQ(TypedWords::words.At(0), String("trelkomb"));
    // The broken-off "hulfrode" does not spoil the full word right after it, and "trelkom" lacks
    // its last letter.
    Type("xyz TRELkomb and hulfrodeHulfrodex trelkom");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"code trelkomb", "code hulfrodex"}));
}

TEST_F(TypedWordsTest, TheTypedTextKeepsOnlyTheLongestWordsLength)
{
    Type("abc");
    EXPECT_TRUE(TypedWords::text.IsEmpty()); // no words: nothing kept

    TypedWords::Register("ab");
    TypedWords::Register("wxyz");
    Type("123456");
    // The longest word has four letters, so four of the six characters stay.
    EXPECT_EQ(TypedWords::text, String("3456"));
}

TEST_F(TypedWordsTest, WordsThatEndAlikeBothMatch)
{
    TypedWords::Register("dex");
    TypedWords::Register("frodex");
    Type("frodex");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"code dex", "code frodex"}));
}

TEST_F(TypedWordsTest, EndsWithComparesOnlyTheTail)
{
    EXPECT_TRUE(TypedWords::EndsWith("abcdef", "def"));
    EXPECT_TRUE(TypedWords::EndsWith("def", "def"));
    EXPECT_FALSE(TypedWords::EndsWith("ef", "def"));
    // The comparison itself is exact about letter case.
    EXPECT_FALSE(TypedWords::EndsWith("abcdeF", "def"));
}

} // namespace
} // namespace gametest
