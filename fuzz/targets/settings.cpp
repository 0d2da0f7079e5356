#include "fuzz/support/FuzzTarget.h"

#include "framework/core/ProgramError.h"
#include "gamedata/GameSettings.h"
#include "gamedata/LevelsInfo.h"
#include "gamedata/StringsInfo.h"
#include "hud/ExpirienceManager.h"
#include "hud/GoalTextTable.h"
#include "objects/ObjectsInfo.h"

#include <memory>

namespace {

struct Tables {
    Game::ObjectsInfo objects;
    Game::LevelsInfo levels;
    Game::StringsInfo strings;
    Game::ExpirienceManager experience;
};

} // namespace

// The settings spreadsheet, the translation spreadsheet and the language
// file, in three parts, loaded into fresh tables as at start-up.
KELVORS_FUZZ_TARGET(settings)
{
    fuzz::EnterWorkspace();
    BuildGoalTextTable();
    const auto parts = fuzz::Parts(data, size, 3);
    const char* files[] = {"data/settings/settings.ods", "data/translation.ods",
                           "data/language.ini"};
    for (size_t i = 0; i < std::size(files); ++i) {
        if (i < parts.size()) {
            fuzz::WriteFile(files[i], parts[i]);
        } else {
            fuzz::RemoveFile(files[i]);
        }
    }
    auto tables = std::make_unique<Tables>();
    // A cell that is no whole number in an integer column stops the load on
    // purpose, naming the cell.
    try {
        Game::LoadSettingsTables(
            {tables->objects, tables->levels, tables->strings, &tables->experience},
            Game::SettingsFiles::Below(String()));
    } catch (const ProgramError&) {
    }
}
