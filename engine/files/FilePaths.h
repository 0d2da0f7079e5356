#pragma once

#include <string>
#include <string_view>

// Texts of engine paths. Engine paths are UTF-8 and use backslashes; the
// working folder keeps the form the system gives it ("/home/.../game\").

// True for "/x", "C:\x" or "C:/x", "./x" or ".\x"; every other text (one that
// begins with a backslash included) is relative. Null is relative.
bool IsAbsolutePath(const char* path);

// Each byte below 0x80 through the C locale's tolower: A to Z become a to z.
std::string AsciiLower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

std::string SlashesToBackslashes(std::string_view text);

// The process's current folder with a trailing backslash, as the configuration
// reports the working folder, worked out afresh so that the file layer never
// waits on the configuration paths (which read game.ini through it).
std::string FileWorkingFolder();

// folder + "data\_localization\" + language + "\"; with an empty language the
// folder's data subfolder. The folder itself keeps its separators, since on
// this system an absolute folder begins with a slash.
std::string MakeLocalizedPath(std::string_view folder, std::string_view language);

// The name with the extension of its file-name part replaced, or appended
// when it has none.
std::string WithExtension(std::string_view name, std::string_view extension);
