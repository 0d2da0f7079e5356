#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The engine's settings and folders. Settings come from game.ini in the
// working folder, whose section s is overridden by its section s_win; the
// Get forms of integers and texts let profgame.ini in the user data folder
// override both. Only profgame.ini is ever written.

constexpr uint32_t TAVOENGINE_VERSION = 0x20101;

int appConfigReadInt(const char* section, const char* key, int defaultValue);
int appConfigGetInt(const char* section, const char* key, int defaultValue);
// game.ini and its platform section only.
bool appConfigGetBool(const char* section, const char* key, bool defaultValue);
std::string appConfigReadString(const char* section, const char* key, const char* defaultValue);
std::string appConfigGetString(const char* section, const char* key, const char* defaultValue);
// Sets the key in profgame.ini, saved at once when asked.
void appConfigSetInt(const char* section, const char* key, int value, bool saveNow);

// Works out every folder and configuration path again from the current folder,
// game.ini and the user's XDG folders, creating the user data, local and
// temporary folders. Engine start-up runs it once; paths asked for earlier
// are worked out on first use.
void appInitConfigPaths();

// Engine paths are UTF-8 with backslashes; the file layer maps them.
std::string appGetCurrentFolder(); // with a trailing backslash
std::u16string appGetCurrentFolderW();
std::string appGetUserFolder();
std::u16string appGetUserFolderW();
std::string appGetLocalUserFolder();
std::u16string appGetLocalUserFolderW();
std::string appGetTempFolder();
std::string appGetGameIniPath();
std::string appGetProfileIniPath();

// "win" for index 0, null for any other.
const char* appGetPlatformName(int index);

// Joins with one backslash unless a is empty or ends with a slash or backslash.
std::string appJoinPath(std::string_view a, std::string_view b);
// Creates the folder and its parents; true when it exists afterwards.
bool appCreateFolder(const char* path);
// Deletes every file directly inside the folder; subfolders stay.
bool appClearFolder(const char* path);

// Two-letter code of the user's language from the locale; "en" when unknown.
std::string appGetSystemLanguage();
// appGetSystemLanguage, worked out once.
std::string appGetDefaultLanguage();

// Set by appTavoEngineInit; false at program start.
extern bool gEngineInitialised;
// Marks the engine initialised; false (and an error box) when the game was
// built against another engine version.
bool appTavoEngineInit(uint32_t version);
// An error box when appTavoEngineInit was never called.
void appRequireEngineInit();

// Reads the console verbosity from TavoEngine.ini in the user data folder.
void appReadLogVerbosity();
