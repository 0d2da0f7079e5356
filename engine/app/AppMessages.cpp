/*
 * Shows modal message boxes for errors and notices, turning null texts into empty ones first.
 */
#include "engine/app/AppMessages.h"

#include "platform/system/MessageBox.h"

namespace {

const char* OrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

} // namespace

void appError(const char* caption, const char* text, AppErrorCallback onResult)
{
    int answer = platform::MessageBox(OrEmpty(text), OrEmpty(caption), platform::MB_OKCANCEL);
    // Any answer but OK, such as closing the box, is reported as 1.
    if (onResult != nullptr) {
        onResult(answer == platform::IDOK ? 0 : 1);
    }
}

void appWarning(const char* text, const char* caption, unsigned flags)
{
    platform::MessageBox(OrEmpty(text), OrEmpty(caption), flags);
}
