#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// Modal message boxes with the button sets, icons and answers of the desktop
// call the engine was written against. With a display SDL shows the box;
// without one (offscreen or dummy video, no display server), once the program
// has been asked to end (EndRequest.h) or while a test has preset an answer,
// the caption and text go to standard error and to the log hook, and the
// answer comes back at once, so nothing ever blocks. A box
// shown has its text broken into lines that fit a narrow screen, and ends
// with the program (BoxWait.h).
namespace platform {

// Button sets (low four bits of the flags).
constexpr uint32_t MB_OK = 0x0;
constexpr uint32_t MB_OKCANCEL = 0x1;
constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
constexpr uint32_t MB_YESNOCANCEL = 0x3;
constexpr uint32_t MB_YESNO = 0x4;
constexpr uint32_t MB_RETRYCANCEL = 0x5;
// Icons.
constexpr uint32_t MB_ICONERROR = 0x10;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONWARNING = 0x30;
constexpr uint32_t MB_ICONINFORMATION = 0x40;
// Which button Enter (and an unattended box) chooses.
constexpr uint32_t MB_DEFBUTTON1 = 0x000;
constexpr uint32_t MB_DEFBUTTON2 = 0x100;
constexpr uint32_t MB_DEFBUTTON3 = 0x200;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Texts are UTF-8. Returns the answer (IDOK, IDCANCEL, ...).
int MessageBox(std::string_view text, std::string_view caption, uint32_t flags);

// Every box answers this at once without showing anything (tests); none
// goes back to showing boxes.
void SetMessageBoxAnswer(std::optional<int> answer);

// Receives caption and text of each box that is not shown (the engine's log).
using MessageBoxLogHook = std::function<void(std::string_view caption, std::string_view text)>;
void SetMessageBoxLogHook(MessageBoxLogHook hook);

} // namespace platform
