// STAND-IN until the application frame shows message boxes: the texts go to
// standard error and the default answer (OK) is given at once.
#include "engine/app/AppMessages.h"

#include <cstdio>

void appError(const char* caption, const char* text, AppErrorCallback onResult)
{
    std::fprintf(stderr, "appError: %s: %s\n", caption ? caption : "", text ? text : "");
    if (onResult) {
        onResult(0);
    }
}

void appWarning(const char* text, const char* caption, unsigned)
{
    std::fprintf(stderr, "appWarning: %s: %s\n", caption ? caption : "", text ? text : "");
}
