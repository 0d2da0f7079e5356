// settings-dump DIR: what the settings load makes of a game folder's
// spreadsheets and language file, one line each, items separated by tabs:
//   column P NAME                 (the strings' column taken; "column none"
//                                  without a sheet "strings")
//   KIND  column=value...         (every named cost row, its 29 fields)
//   INDEX column=value...  GOAL... (every level, 0-based: its 14 fields, then
//                                  its goals as amount#id and >n per prerequisite)
//   KEY   TEXT                    (every string)
// Floats as the game's float conversion writes them.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "framework/core/ProgramError.h"
#include "framework/data/Convert.h"
#include "gamedata/GameSettings.h"
#include "gamedata/LevelsInfo.h"
#include "gamedata/StringsInfo.h"
#include "hud/GoalTextTable.h"
#include "objects/ObjectsInfo.h"
#include "tools/datatool/DataTool.h"

namespace datatool {
namespace {

struct Tables {
    Game::ObjectsInfo objects;
    Game::LevelsInfo levels;
    Game::StringsInfo strings;
};

template <class Record>
std::string FieldText(const Game::SheetColumn<Record>& column, const Record& record)
{
    if (column.intField != nullptr) {
        return std::to_string(record.*column.intField);
    }
    return Utf8(Convert::FloatToString(record.*column.floatField));
}

template <class Columns, class Record>
void PrintFields(std::ostream& out, const Columns& columns, const Record& record)
{
    for (const auto& column : columns) {
        out << '\t' << column.name << '=' << FieldText(column, record);
    }
}

void PrintGoal(std::ostream& out, const Game::GoalInfo& goal)
{
    out << '\t' << goal.Amount << '#' << goal.Id;
    for (int32_t prerequisite : goal.Prerequisites) {
        out << '>' << prerequisite;
    }
}

void PrintTables(std::ostream& out, const Tables& tables, const Game::LanguageColumn& language)
{
    out << "column ";
    if (language.position < 0) {
        out << "none\n";
    } else {
        out << language.position << ' ' << language.name.Chars() << '\n';
    }
    for (const Game::ObjectsInfo::Kind& kind : Game::ObjectsInfo::Kinds()) {
        out << kind.name;
        PrintFields(out, Game::ObjectsInfo::Columns(), tables.objects.*kind.row);
        out << '\n';
    }
    for (int32_t i = 0; i < tables.levels.Count(); ++i) {
        const Game::LevelInfo& level = tables.levels.At(i);
        out << i;
        PrintFields(out, Game::LevelsInfo::FieldColumns(), level);
        for (const Game::GoalInfo& goal : level.Goals) {
            PrintGoal(out, goal);
        }
        out << '\n';
    }
    for (const auto& row : tables.strings.Rows) {
        out << row.key.Chars() << '\t' << Utf8(row.value.Text) << '\n';
    }
}

} // namespace

int RunSettingsDump(const CommandContext& context)
{
    const std::filesystem::path folder = std::filesystem::absolute(context.args[0]);
    if (!std::filesystem::is_directory(folder)) {
        context.err << "settings-dump: no folder " << context.args[0] << '\n';
        return 1;
    }
    BuildGoalTextTable();
    auto tables = std::make_unique<Tables>();
    const Game::SettingsFiles files =
        Game::SettingsFiles::Below(String((folder.string() + "/").c_str()));
    Game::SettingsOutcome outcome;
    try {
        outcome = Game::LoadSettingsTables(
            {tables->objects, tables->levels, tables->strings, nullptr}, files);
    } catch (const ProgramError& error) {
        context.err << "settings-dump: " << error.what() << '\n';
        return 1;
    }
    for (const auto& [refused, path] :
         {std::pair{outcome.settingsRefused, &files.settings},
          std::pair{outcome.translationRefused, &files.translation}}) {
        if (refused) {
            context.err << "settings-dump: " << path->Chars() << " cannot be read\n";
            return 1;
        }
    }
    PrintTables(context.out, *tables, outcome.language);
    return 0;
}

} // namespace datatool
