#pragma once

#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/data/OdsRow.h"
#include "framework/data/OdsTable.h"

#include <cstdint>
#include <optional>

namespace Game {

class GoalInfo;
class LevelInfo;
class LevelsInfo;
class ObjectInfo;
class ObjectsInfo;
class StringsInfo;

using Spreadsheet = ::Map<String, OdsTable>;

// The sheet of that name, or null.
const OdsTable* FindSheet(const Spreadsheet& sheets, const char* name);

// The last position of the column among the sheet's column names; -1, with a
// log line, when the sheet lacks it.
int32_t FindSheetColumn(const OdsTable& sheet, const char* sheetName, const char* column);

// The object cost table from the sheet "objects" (all zero without it); the
// table must be cleared first.
void ReadObjectsSheet(const Spreadsheet& sheets, ObjectsInfo& table);
// One row of "objects" into the kind's row, by the positions the table holds.
void ParseObjectRow(const OdsRow& row, const ObjectsInfo& table, ObjectInfo& target);

// The level table brought up to date from the sheet "levels": levels by
// position, rows beyond the table appended with their defaults, the levels no
// row reaches removed.
void UpdateLevels(const Spreadsheet& sheets, LevelsInfo& table);
void ParseLevelRow(const OdsRow& row, const LevelsInfo& table, LevelInfo& target);
// A goal cell of the column at the position: numbers with no prefix set the
// amount, after '#', 'N', 'n' or U+2116 the id, after '>' a prerequisite; any
// other prefix drops the number. The id is the position + 10000 unless the
// cell names one.
void ParseGoalCell(const WString& cell, int32_t position, GoalInfo& target);

// A column of the sheet "strings": its position (-1 for none) and name.
struct LanguageColumn {
    int32_t position = -1;
    String name;
};

// The string table brought up to date from the sheet "strings", in the
// column the language line names (English when it names none); returns the
// column taken, none without the sheet.
LanguageColumn UpdateStrings(const Spreadsheet& sheets, const std::optional<String>& languageLine,
                             StringsInfo& table);
// The first line of the language file, without a UTF-8 signature; nothing
// when the file is missing or unreadable.
std::optional<String> ReadLanguageLine(const String& path);

} // namespace Game
