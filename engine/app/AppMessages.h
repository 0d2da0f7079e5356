#pragma once

// Result callback of appError: 0 after OK, 1 after Cancel.
using AppErrorCallback = void (*)(int result);

// A modal box with OK and Cancel for a user-facing engine error; the program
// goes on afterwards. Texts are UTF-8; the callback may be null.
void appError(const char* caption, const char* text, AppErrorCallback onResult = nullptr);

// A modal notice with the given system box flags.
void appWarning(const char* text, const char* caption, unsigned flags);
