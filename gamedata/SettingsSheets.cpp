/*
 * Fills the object cost, level and string tables from spreadsheets that are already parsed. Each
 * loader finds its sheet by name, stores in the table where the wanted columns stand, and then
 * walks the rows, so the row parsers rely on those positions being set first. Levels and strings
 * are updated in place: rows are marked Stale, the sheet's rows clear the mark, and what stays
 * marked is removed. A ProgramError from a cell gathers column, row and sheet on its way up and
 * ends that load.
 */
#include "gamedata/SettingsSheets.h"

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "framework/core/Locale.h"
#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/data/OdsReader.h"
#include "gamedata/LevelsInfo.h"
#include "gamedata/StringsInfo.h"
#include "objects/ObjectsInfo.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Game {

namespace {

// A start stock past this is a slip of the sheet, not a level: it keeps the
// counters and their sums far from the 32-bit range.
constexpr int32_t kStartStockLimit = 1000000;
// The fields under the limit. They are matched against a column's intField, which is null for a
// float column and so equals none of these.
constexpr int32_t LevelInfo::*kStartStocks[] = {&LevelInfo::WoodStart, &LevelInfo::StoneStart,
                                                &LevelInfo::SilverStart, &LevelInfo::FoodStart};

// Puts the place before the message. Nested calls build the path from the inside out: the column
// is added first, then the sheet and row in front of it.
[[noreturn]] void Rethrow(const std::string& where, const ProgramError& error)
{
    throw ProgramError((where + ": " + error.what()).c_str());
}

std::string RowPlace(const char* sheetName, const OdsTable& sheet, int32_t k)
{
    return std::string("sheet \"") + sheetName + "\", row \"" + sheet.GetRowKey(k).Chars() + "\"";
}

// Only the upper end is checked, for rows shorter than the line of column names; callers must deal
// with a position of -1 themselves.
const WString& CellAt(const OdsRow& row, int32_t position)
{
    if (position >= row.Count()) {
        throw ProgramError("the row has no cell at the column's position");
    }
    return row.At(position);
}

// A position of -1 reads as an empty cell, so the field is still written, with the column's blank
// value, and keeps nothing from an earlier load.
template <class Record>
void ReadSheetCell(const SheetColumn<Record>& column, const OdsRow& row, int32_t position,
                   Record& target)
{
    try {
        const WString blank;
        const WString& cell = position < 0 ? blank : CellAt(row, position);
        if (column.intField != nullptr) {
            target.*column.intField = OdsCellToInt(cell, static_cast<int32_t>(column.blank));
        } else {
            target.*column.floatField = OdsCellToFloat(cell, column.blank);
        }
    } catch (const ProgramError& error) {
        Rethrow(std::string("column \"") + column.name + "\"", error);
    }
}

// Runs parse on every row of the sheet, naming the row in its errors.
template <class Parse> void ForEachRow(const OdsTable& sheet, const char* sheetName, Parse parse)
{
    for (int32_t k = 0; k < sheet.RowCount(); ++k) {
        try {
            parse(k, sheet.GetRow(k));
        } catch (const ProgramError& error) {
            Rethrow(RowPlace(sheetName, sheet, k), error);
        }
    }
}

bool IsIdPrefix(const WString& prefix)
{
    return prefix == WString(u"#") || prefix == WString(u"N") || prefix == WString(u"n") ||
           prefix == WString(u"\u2116");
}

// A repeated amount or id replaces the one before it, while prerequisites add up.
void TakeGoalNumber(const WString& prefix, int32_t number, GoalInfo& target)
{
    if (prefix.IsEmpty()) {
        target.Amount = number;
    } else if (IsIdPrefix(prefix)) {
        target.Id = number;
    } else if (prefix == WString(u">")) {
        target.Prerequisites.Add(number);
    }
}

// Removes the rows no sheet row reached, later rows moving down.
template <class Table, class Record> void RemoveStale(Table& rows, Record record)
{
    // From the end, so that a removal only shifts rows that have been looked at already.
    for (int32_t i = rows.Count() - 1; i >= 0; --i) {
        if (record(i).Stale) {
            rows.RemoveAt(i);
        }
    }
}

// The language positions found (a language the sheet lacks keeps the one it
// had, 0 before any), and the column to read: the last one named exactly as
// the language line, else English.
LanguageColumn ChooseLanguageColumn(const OdsTable& sheet, const std::optional<String>& line,
                                    StringsInfo& table)
{
    int32_t named = -1;
    for (int32_t j = 0; j < sheet.ColumnCount(); ++j) {
        const String& name = sheet.columnNames.At(j);
        for (int32_t language = 0; language < StringsInfo::LanguageCount; ++language) {
            if (name == String(StringsInfo::kLanguageNames[language])) {
                table.languagePositions[size_t(language)] = j;
            }
        }
        if (line && name == *line) {
            named = j;
        }
    }
    // With english in column 1 and german in column 2, the line "german" gives 2 and an unknown
    // line gives 1. The English position can come from an earlier sheet or still be 0, so it is
    // checked against this sheet's columns before the name is read.
    const int32_t position = named >= 0 ? named : table.languagePositions[StringsInfo::English];
    return {position, position < sheet.ColumnCount() ? sheet.columnNames.At(position) : String()};
}

// Runs after the row is parsed, as it judges the values now in the level. 1000000 and -1000000
// pass; 1000001 is logged and becomes 0.
void RefuseHugeStartStocks(const std::string& place, LevelInfo& level)
{
    for (const LevelsInfo::Column& column : LevelsInfo::FieldColumns()) {
        if (std::find(std::begin(kStartStocks), std::end(kStartStocks), column.intField) ==
            std::end(kStartStocks)) {
            continue;
        }
        int32_t& stock = level.*column.intField;
        if (stock > kStartStockLimit || stock < -kStartStockLimit) {
            LogPrintf("%s, column \"%s\": the start stock %d is past %d; the level starts with 0",
                      place.c_str(), column.name, stock, kStartStockLimit);
            stock = 0;
        }
    }
}

} // namespace

const OdsTable* FindSheet(const Spreadsheet& sheets, const char* name)
{
    const int32_t at = sheets.IndexOfKey(String(name));
    return at >= 0 ? &sheets.EntryAt(at).value : nullptr;
}

int32_t FindSheetColumn(const OdsTable& sheet, const char* sheetName, const char* column)
{
    const String name(column);
    // Backwards, so that of two columns with one name the later is taken.
    for (int32_t j = sheet.ColumnCount() - 1; j >= 0; --j) {
        if (sheet.columnNames.At(j) == name) {
            return j;
        }
    }
    LogPrintf("Sheet \"%s\" has no column \"%s\": its cells read as blank", sheetName, column);
    return -1;
}

void ReadObjectsSheet(const Spreadsheet& sheets, ObjectsInfo& table)
{
    const OdsTable* sheet = FindSheet(sheets, "objects");
    if (sheet == nullptr) {
        return;
    }
    const auto columns = ObjectsInfo::Columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        table.columnPositions[c] = FindSheetColumn(*sheet, "objects", columns[c].name);
    }
    ForEachRow(*sheet, "objects", [&](int32_t k, const OdsRow& row) {
        // A key that names no kind is skipped without a message; if two rows name the same kind,
        // the later one overwrites every column's field.
        const String& name = sheet->GetRowKey(k);
        for (const ObjectsInfo::Kind& kind : ObjectsInfo::Kinds()) {
            if (name == String(kind.name)) {
                ParseObjectRow(row, table, table.*kind.row);
            }
        }
    });
}

void ParseObjectRow(const OdsRow& row, const ObjectsInfo& table, ObjectInfo& target)
{
    const auto columns = ObjectsInfo::Columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        ReadSheetCell(columns[c], row, table.columnPositions[c], target);
    }
}

// Levels are matched by position: with 5 levels in the table, a sheet of 3 rows removes levels 3
// and 4 (counting from 0) and one of 7 rows appends 5 and 6. Without the sheet every level stays
// marked and the table ends up empty.
void UpdateLevels(const Spreadsheet& sheets, LevelsInfo& table)
{
    for (LevelInfo& level : table) {
        level.Stale = true;
    }
    if (const OdsTable* sheet = FindSheet(sheets, "levels")) {
        const auto fields = LevelsInfo::FieldColumns();
        for (size_t c = 0; c < fields.size(); ++c) {
            table.fieldPositions[c] = FindSheetColumn(*sheet, "levels", fields[c].name);
        }
        const auto goals = LevelsInfo::GoalColumns();
        for (size_t kind = 0; kind < goals.size(); ++kind) {
            const int32_t at = FindSheetColumn(*sheet, "levels", goals[kind]);
            table.goalsInSheet[kind] = at >= 0;
            // A missing column keeps its old position, because the position also makes the goal's
            // default id; goalsInSheet is what tells ParseLevelRow to read a blank.
            if (at >= 0) {
                table.goalPositions[kind] = at;
            }
        }
        ForEachRow(*sheet, "levels", [&](int32_t k, const OdsRow& row) {
            if (k < table.Count()) {
                table.At(k).Stale = false;
            } else {
                LevelInfo fresh;
                fresh.InitDefaults();
                table.Add(fresh);
            }
            ParseLevelRow(row, table, table.At(k));
            RefuseHugeStartStocks(RowPlace("levels", *sheet, k), table.At(k));
        });
    }
    RemoveStale(table, [&](int32_t i) -> LevelInfo& { return table.At(i); });
}

void ParseLevelRow(const OdsRow& row, const LevelsInfo& table, LevelInfo& target)
{
    const auto fields = LevelsInfo::FieldColumns();
    for (size_t c = 0; c < fields.size(); ++c) {
        ReadSheetCell(fields[c], row, table.fieldPositions[c], target);
    }
    const auto goals = LevelsInfo::GoalColumns();
    // Goals pair with goal columns by index, and the shorter of the two lists sets the end.
    for (int32_t kind = 0; kind < target.Goals.Count() && kind < int32_t(goals.size()); ++kind) {
        try {
            const int32_t position = table.goalPositions[size_t(kind)];
            const WString blank;
            ParseGoalCell(table.goalsInSheet[size_t(kind)] ? CellAt(row, position) : blank,
                          position, target.Goals.At(kind));
        } catch (const ProgramError& error) {
            Rethrow(std::string("column \"") + goals[size_t(kind)] + "\"", error);
        }
    }
}

// Cuts the cell into runs of digits, each with the text since the run before as its prefix. "5 #12
// >3" gives amount 5, id 12 and prerequisite 3. With "1,000" the comma is the second run's prefix,
// so 000 is dropped and the amount is 1; a minus sign drops its number the same way. Text after
// the last digits is ignored.
void ParseGoalCell(const WString& cell, int32_t position, GoalInfo& target)
{
    // The goal may hold values from an earlier load; without the reset its prerequisites would
    // pile up.
    target.Amount = 0;
    target.Id = position + 10000;
    target.Prerequisites.Clear();
    const WString text = cell.Trim();
    int32_t prefixStart = 0;
    for (int32_t i = 0; i < text.Length();) {
        if (!Locale::IsDigit(text[i])) {
            ++i;
            continue;
        }
        int32_t end = i;
        while (end < text.Length() && Locale::IsDigit(text[end])) {
            ++end;
        }
        TakeGoalNumber(text.Mid(prefixStart, i - prefixStart).Trim(),
                       WStringToInt(text.Mid(i, end - i)), target);
        prefixStart = i = end;
    }
}

LanguageColumn UpdateStrings(const Spreadsheet& sheets, const std::optional<String>& languageLine,
                             StringsInfo& table)
{
    for (auto& row : table.Rows) {
        row.value.Stale = true;
    }
    LanguageColumn chosen;
    if (const OdsTable* sheet = FindSheet(sheets, "strings")) {
        chosen = ChooseLanguageColumn(*sheet, languageLine, table);
        ForEachRow(*sheet, "strings", [&](int32_t k, const OdsRow& row) {
            const String key = sheet->GetRowKey(k).Trim();
            // A row without a key is passed over before its text cell is looked at, so it may be
            // shorter than the others.
            if (key.IsEmpty()) {
                return;
            }
            const WString& text = CellAt(row, chosen.position);
            const int32_t at = table.Rows.IndexOfKey(key);
            // A key that appears twice ends with the text of its later row.
            if (at >= 0) {
                table.Rows.EntryAt(at).value.Stale = false;
                table.Rows.EntryAt(at).value.Text = text;
            } else {
                table.Rows.Insert(key, StringInfo(text));
            }
        });
    }
    RemoveStale(table.Rows, [&](int32_t i) -> StringInfo& { return table.Rows.EntryAt(i).value; });
    return chosen;
}

std::optional<String> ReadLanguageLine(const String& path)
{
    if (!FileExists(path.Chars())) {
        return std::nullopt;
    }
    FileStream file;
    try {
        file.Open(path, false);
        String line = file.ReadLine();
        // Left in place, the signature would be part of the language name and keep it from
        // matching its column.
        const String signature("\xEF\xBB\xBF");
        return line.StartsWith(signature) ? line.SubstringFrom(signature.Length()) : line;
    } catch (const ProgramError& error) {
        LogPrintf("Language file %s could not be read: %s", path.Chars(), error.what());
        return std::nullopt;
    }
}

} // namespace Game
