/*
 * Turns message box flags into buttons, an icon and a default answer, then gets the answer from an
 * SDL box or without asking. MessageBox tries a preset answer first, then the SDL box, then the
 * default answer. The first and last go through AnswerUnattended, which reports the text before it
 * returns. The preset and the log hook share one static object that has no lock.
 */
#include "platform/system/MessageBox.h"

#include "platform/system/BoxText.h"
#include "platform/system/BoxWait.h"
#include "platform/system/EndRequest.h"
#include "platform/window/Display.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

struct ButtonSet {
    std::vector<int> answers;
    // What closing the box without a button means.
    int escapeAnswer;
};

const ButtonSet& Buttons(uint32_t flags)
{
    // The order must follow the values of the MB_ button sets, which index this table: MB_YESNO is
    // 4 and finds Yes and No, with No for closing the box. Values past the end get the single OK
    // button.
    static const ButtonSet kSets[] = {
        {{IDOK}, IDOK},
        {{IDOK, IDCANCEL}, IDCANCEL},
        {{IDABORT, IDRETRY, IDIGNORE}, IDABORT},
        {{IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {{IDYES, IDNO}, IDNO},
        {{IDRETRY, IDCANCEL}, IDCANCEL},
    };
    uint32_t type = flags & 0xF;
    return kSets[type < std::size(kSets) ? type : 0];
}

const char* ButtonText(int answer)
{
    switch (answer) {
    case IDOK:
        return "OK";
    case IDCANCEL:
        return "Cancel";
    case IDABORT:
        return "Abort";
    case IDRETRY:
        return "Retry";
    case IDIGNORE:
        return "Ignore";
    case IDYES:
        return "Yes";
    case IDNO:
        return "No";
    default:
        return "?";
    }
}

// Bits 8 to 11 hold the button's index: MB_YESNO | MB_DEFBUTTON2 is 0x104, so index 1 and IDNO. An
// index past the last button is clamped, so MB_DEFBUTTON3 also gives IDNO there.
int DefaultAnswer(uint32_t flags)
{
    const std::vector<int>& answers = Buttons(flags).answers;
    size_t index = (flags >> 8) & 0xF;
    return answers[std::min(index, answers.size() - 1)];
}

uint32_t SdlIconFlag(uint32_t flags)
{
    // Compared as a whole value, since the icons are not single bits: 0x30 contains both 0x10 and
    // 0x20.
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        return SDL_MESSAGEBOX_ERROR;
    case MB_ICONWARNING:
        return SDL_MESSAGEBOX_WARNING;
    default:
        return SDL_MESSAGEBOX_INFORMATION;
    }
}

std::optional<int> ShowSdlBox(std::string_view text, std::string_view caption, uint32_t flags)
{
    const ButtonSet& set = Buttons(flags);
    int defaultAnswer = DefaultAnswer(flags);
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int answer : set.answers) {
        uint32_t buttonFlags =
            answer == defaultAnswer ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        buttons.push_back({buttonFlags, answer, ButtonText(answer)});
    }
    // SDL wants zero-terminated strings, which a string_view does not promise; both copies must
    // live until the box has closed.
    std::string title(caption);
    std::string message = WrapBoxText(text);
    SDL_MessageBoxData data{SdlIconFlag(flags) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                            nullptr,
                            title.c_str(),
                            message.c_str(),
                            static_cast<int>(buttons.size()),
                            buttons.data(),
                            nullptr};
    int chosen = -1;
    const BoxWait waiting;
    const int shown = SDL_ShowMessageBox(&data, &chosen);
    // Comes before the check of SDL's result, so an end request counts as closing the box whatever
    // SDL reported.
    if (waiting.EndRequested()) {
        NoteEndRequest();
        return set.escapeAnswer;
    }
    if (shown != 0) {
        // No value makes MessageBox fall back to the unattended default answer.
        return std::nullopt;
    }
    return chosen < 0 ? set.escapeAnswer : chosen;
}

struct BoxSettings {
    std::optional<int> presetAnswer;
    MessageBoxLogHook logHook;
};

BoxSettings& Settings()
{
    static BoxSettings settings;
    return settings;
}

int AnswerUnattended(std::string_view text, std::string_view caption, int answer)
{
    // The views need not end in a zero byte, so their lengths are passed along.
    std::fprintf(stderr, "%.*s: %.*s [%s]\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data(), ButtonText(answer));
    if (Settings().logHook) {
        Settings().logHook(caption, text);
    }
    return answer;
}

} // namespace

int MessageBox(std::string_view text, std::string_view caption, uint32_t flags)
{
    const BoxSettings& settings = Settings();
    if (settings.presetAnswer) {
        return AnswerUnattended(text, caption, *settings.presetAnswer);
    }
    if (HasDisplay() && !EndRequested()) {
        if (std::optional<int> answer = ShowSdlBox(text, caption, flags)) {
            return *answer;
        }
    }
    return AnswerUnattended(text, caption, DefaultAnswer(flags));
}

void SetMessageBoxAnswer(std::optional<int> answer)
{
    Settings().presetAnswer = answer;
}

void SetMessageBoxLogHook(MessageBoxLogHook hook)
{
    Settings().logHook = std::move(hook);
}

} // namespace platform
