#include "engine/files/FilePaths.h"

#include "engine/config/Config.h"
#include "platform/system/Folders.h"

namespace {

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

char AsciiLowerChar(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool IsAbsolutePath(const char* path)
{
    if (!path || !path[0]) {
        return false;
    }
    if (path[0] == '/') {
        return true;
    }
    if (path[1] == ':' && IsSeparator(path[2])) {
        return true;
    }
    return path[0] == '.' && IsSeparator(path[1]);
}

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        c = AsciiLowerChar(c);
    }
    return lower;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLowerChar(a[i]) != AsciiLowerChar(b[i])) {
            return false;
        }
    }
    return true;
}

std::string SlashesToBackslashes(std::string_view text)
{
    std::string converted(text);
    for (char& c : converted) {
        if (c == '/') {
            c = '\\';
        }
    }
    return converted;
}

std::string FileWorkingFolder()
{
    return appJoinPath(platform::CurrentFolder(), "");
}

std::string MakeLocalizedPath(std::string_view folder, std::string_view language)
{
    std::string path(folder);
    if (!path.empty() && !IsSeparator(path.back())) {
        path += '\\';
    }
    std::string local = "data\\";
    if (!language.empty()) {
        local += "_localization\\" + SlashesToBackslashes(language) + "\\";
    }
    return path + local;
}

std::string WithExtension(std::string_view name, std::string_view extension)
{
    size_t nameStart = name.find_last_of("/\\");
    nameStart = nameStart == std::string_view::npos ? 0 : nameStart + 1;
    size_t dot = name.rfind('.');
    std::string_view stem =
        (dot != std::string_view::npos && dot >= nameStart) ? name.substr(0, dot) : name;
    return std::string(stem) + "." + std::string(extension);
}
