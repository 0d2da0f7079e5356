/*
 * Checks what the message box call answers when no window can be shown, where its text goes
 * instead, and how long text is wrapped. The preset answer and the log hook outlast a single call,
 * so the fixture clears both after each test.
 */
#include "platform/system/MessageBox.h"
#include "platform/system/BoxText.h"
#include "platform/window/Display.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform;

class MessageBoxTest : public testing::Test {
protected:
    void TearDown() override
    {
        SetMessageBoxAnswer(std::nullopt);
        // The hooks set below capture a local string by reference, so none may stay installed once
        // its test has ended.
        SetMessageBoxLogHook(nullptr);
    }
};

TEST_F(MessageBoxTest, WithoutADisplayTheDefaultButtonAnswers)
{
    // With a display the boxes would not be answered by their default buttons, so the test stops
    // here.
    ASSERT_FALSE(HasDisplay());
    struct Case {
        uint32_t flags;
        int answer;
    };
    // A default past the last button falls back to the last one: Yes/No with the third as default
    // gives No. An unknown button set such as 0xF acts as a plain OK box.
    for (const Case& c :
         {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDOK}, Case{MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
          Case{MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
          Case{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
          Case{MB_YESNO | MB_DEFBUTTON3, IDNO}, // past the last button
          Case{MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY}, Case{MB_ICONWARNING, IDOK},
          Case{0xF, IDOK}}) {
        EXPECT_EQ(MessageBox("text", "caption", c.flags), c.answer) << c.flags;
    }
}

TEST_F(MessageBoxTest, UnshownBoxGoesToStandardErrorAndTheLog)
{
    std::string logged;
    SetMessageBoxLogHook([&](std::string_view caption, std::string_view text) {
        logged = std::string(caption) + "|" + std::string(text);
    });
    testing::internal::CaptureStderr();
    MessageBox("Sound is still running", "Shut sound down first", 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Shut sound down first: Sound is still running"), std::string::npos);
    EXPECT_EQ(logged, "Shut sound down first|Sound is still running");
}

TEST_F(MessageBoxTest, PresetAnswerWins)
{
    std::string logged;
    SetMessageBoxLogHook([&](std::string_view caption, std::string_view) { logged = caption; });
    SetMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBox("The pack cannot be read", "Pack error", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(logged, "Pack error");
    // Clearing the preset brings back the default button, here OK.
    SetMessageBoxAnswer(std::nullopt);
    EXPECT_EQ(MessageBox("t", "c", MB_OKCANCEL), IDOK);
}

// Lines break at spaces; a word longer than a line is cut between whole
// characters, never inside one's UTF-8 bytes.
TEST(BoxText, LinesBreakAtSpacesAndLongWordsBetweenCharacters)
{
    struct Case {
        const char* text;
        size_t columns;
        const char* wrapped;
    };
    // Width counts characters, not bytes: the Cyrillic word has six two-byte characters, so four
    // columns take its first eight bytes. The space at a break is dropped, and a line that fills
    // the width exactly, such as "one two" in 7, still fits.
    for (const Case& c : {
             Case{"one two three", 7, "one two\nthree"},
             Case{"one two three", 8, "one two\nthree"},
             Case{"kept\nas it was", 20, "kept\nas it was"},
             Case{"a /home/user/folder", 6, "a\n/home/\nuser/f\nolder"},
             Case{"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 4,
                  "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\n\xD0\xB5\xD1\x82"},
             Case{"", 5, ""},
         }) {
        EXPECT_EQ(WrapBoxText(c.text, c.columns), c.wrapped) << c.text;
    }
}

} // namespace
