#include "gamedata/GameSettings.h"

#include "engine/app/AppMessages.h"
#include "engine/config/Log.h"
#include "engine/files/UnreadableFile.h"
#include "engine/files/cFileManager.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ProgramError.h"
#include "framework/data/OdsReader.h"
#include "gamedata/LevelsInfo.h"
#include "gamedata/SettingsSheets.h"
#include "gamedata/StringsInfo.h"
#include "hud/ExpirienceManager.h"
#include "objects/GameObject.h"
#include "objects/ObjectsInfo.h"
#include "platform/system/MessageBox.h"

#include <string>

namespace Game {

namespace {

// Reads the spreadsheet; true when it is there but the reader refuses it.
// Something in its place that is no file reads as a missing one, but is named.
bool LoadRefused(Spreadsheet& sheets, const String& path)
{
    if (OdsLoadFile(sheets, path)) {
        return false;
    }
    if (!FileExists(path.Chars())) {
        LogUnreadableFile("Spreadsheet", path.Chars());
        return false;
    }
    LogPrintf("Spreadsheet %s cannot be read (damaged or not a spreadsheet): the tables it fills "
              "keep what they had",
              path.Chars());
    return true;
}

// Runs the steps over one file, naming the file in their errors.
template <class Steps> void WithFile(const String& path, Steps steps)
{
    try {
        steps();
    } catch (const ProgramError& error) {
        throw ProgramError((std::string(path.Chars()) + ", " + error.what()).c_str());
    }
}

} // namespace

SettingsFiles SettingsFiles::Below(const String& folder)
{
    return {folder + String("data\\settings\\settings.ods"),
            folder + String("data\\translation.ods"), folder + String("data//language.ini")};
}

SettingsOutcome LoadSettingsTables(const SettingsTables& tables, const SettingsFiles& files)
{
    SettingsOutcome outcome;
    Spreadsheet settings;
    Spreadsheet translation;
    outcome.settingsRefused = LoadRefused(settings, files.settings);
    outcome.translationRefused = LoadRefused(translation, files.translation);
    if (!outcome.settingsRefused) {
        WithFile(files.settings, [&] {
            tables.objects.Clear();
            ReadObjectsSheet(settings, tables.objects);
            UpdateLevels(settings, tables.levels);
        });
    }
    if (!outcome.translationRefused) {
        WithFile(files.translation, [&] {
            outcome.language =
                UpdateStrings(translation, ReadLanguageLine(files.language), tables.strings);
        });
    }
    if (!outcome.settingsRefused && tables.experience != nullptr) {
        WithFile(files.settings, [&] { tables.experience->Load(settings); });
    }
    return outcome;
}

void Game::LoadSettings()
{
    const SettingsFiles files = SettingsFiles::Below(String());
    const SettingsOutcome outcome = LoadSettingsTables(
        {objectsInfo, levelsInfo, stringsInfo, HandleCast<ExpirienceManager>(experience).Get()},
        files);
    // A screen already up shows the new starting stocks and shop items.
    if (auto* screen = ObjectAs<GameScreen>(currentScreen)) {
        screen->InitHud();
    }
    // Without its costs and levels the game can show its menus but play nothing.
    if (outcome.settingsRefused) {
        appWarning(("The game's settings file " + std::string(files.settings.Chars()) +
                    " cannot be read, so no level can be played." + LogTellsWhy())
                       .c_str(),
                   "Kelvors", platform::MB_OK | platform::MB_ICONERROR);
    }
}

} // namespace Game
