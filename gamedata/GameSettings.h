#pragma once

#include "framework/core/String.h"
#include "gamedata/SettingsSheets.h"

#include <cstdint>

namespace Game {

class ExpirienceManager;
class LevelsInfo;
class ObjectsInfo;
class StringsInfo;

// Where the settings load reads from.
struct SettingsFiles {
    String settings;
    String translation;
    String language;

    // The game's files below a folder given with its trailing separator; an
    // empty folder leaves them to the engine's search of the data folders.
    static SettingsFiles Below(const String& folder);
};

// The tables the settings load fills.
struct SettingsTables {
    ObjectsInfo& objects;
    LevelsInfo& levels;
    StringsInfo& strings;
    ExpirienceManager* experience;
};

struct SettingsOutcome {
    // A spreadsheet that exists but that the reader refuses leaves its tables
    // as they were; these say which.
    bool settingsRefused = false;
    bool translationRefused = false;
    // The column of the strings taken; none without a sheet "strings".
    LanguageColumn language;
};

// Fills the object cost table, brings the level and string tables up to date
// and loads the experience table. A malformed integer cell is a ProgramError
// that names the file, sheet, row and column.
SettingsOutcome LoadSettingsTables(const SettingsTables& tables, const SettingsFiles& files);

} // namespace Game
