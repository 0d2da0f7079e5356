#include "platform/system/MessageBox.h"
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
        SetMessageBoxLogHook(nullptr);
    }
};

TEST_F(MessageBoxTest, WithoutADisplayTheDefaultButtonAnswers)
{
    ASSERT_FALSE(HasDisplay());
    struct Case {
        uint32_t flags;
        int answer;
    };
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
    SetMessageBoxAnswer(std::nullopt);
    EXPECT_EQ(MessageBox("t", "c", MB_OKCANCEL), IDOK);
}

} // namespace
