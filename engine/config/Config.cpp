/*
 * Layers settings by chaining lookups: the result of one source is the default for the next, so
 * the last source that holds the key wins. The Read functions cover the game file, and the Get
 * forms for integers and strings add the profile file on top.
 */
#include "engine/config/Config.h"

#include "engine/config/Ini.h"
#include "engine/config/IniNames.h"
#include "engine/text/TextConvert.h"

namespace {

std::string PlatformSection(const char* section)
{
    // "main" becomes "main_win".
    return std::string(section ? section : kIniDefaultSection) + "_" + appGetPlatformName(0);
}

std::u16string Wide(const std::string& text)
{
    return NarrowToWideN(text.data(), text.size());
}

} // namespace

int appConfigReadInt(const char* section, const char* key, int defaultValue)
{
    std::string gameIni = appGetGameIniPath();
    int value = IniGetInt(gameIni.c_str(), section, key, defaultValue);
    // With 5 in the plain section and 3 in the platform section, 5 goes in as the default and 3
    // comes out.
    return IniGetInt(gameIni.c_str(), PlatformSection(section).c_str(), key, value);
}

int appConfigGetInt(const char* section, const char* key, int defaultValue)
{
    int value = appConfigReadInt(section, key, defaultValue);
    return IniGetInt(appGetProfileIniPath().c_str(), section, key, value);
}

bool appConfigGetBool(const char* section, const char* key, bool defaultValue)
{
    // The text is read as a number, so "true" parses to 0 and counts as false.
    return appConfigReadInt(section, key, defaultValue ? 1 : 0) != 0;
}

std::string appConfigReadString(const char* section, const char* key, const char* defaultValue)
{
    std::string gameIni = appGetGameIniPath();
    std::string value = IniGetString(gameIni.c_str(), section, key, defaultValue);
    return IniGetString(gameIni.c_str(), PlatformSection(section).c_str(), key, value.c_str());
}

std::string appConfigGetString(const char* section, const char* key, const char* defaultValue)
{
    std::string value = appConfigReadString(section, key, defaultValue);
    return IniGetString(appGetProfileIniPath().c_str(), section, key, value.c_str());
}

void appConfigSetInt(const char* section, const char* key, int value, bool saveNow)
{
    // appConfigReadInt and appConfigGetBool do not look in this file, so a value set here shows up
    // only through the Get forms that do.
    IniSetInt(appGetProfileIniPath().c_str(), section, key, value, saveNow);
}

const char* appGetPlatformName(int index)
{
    return index == 0 ? "win" : nullptr;
}

std::u16string appGetCurrentFolderW()
{
    return Wide(appGetCurrentFolder());
}

std::u16string appGetUserFolderW()
{
    return Wide(appGetUserFolder());
}

std::u16string appGetLocalUserFolderW()
{
    return Wide(appGetLocalUserFolder());
}
