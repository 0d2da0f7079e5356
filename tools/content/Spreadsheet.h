#pragma once

#include <string>
#include <vector>

namespace content {

// Rows of text cells; an empty text is an empty cell.
using Table = std::vector<std::vector<std::string>>;

// Named sheets, in file order.
struct Sheet {
    std::string name;
    Table table;
};
using Workbook = std::vector<Sheet>;

// A tab-separated table: one row a line, blank lines left out. Throws
// std::runtime_error naming the file and line of a text that an office
// program would change (blanks at either end or two in a row).
Table ReadTabSeparated(const std::string& path);

// A source of several sheets (".sheets"), each opened by a line "[NAME]". A line holds a row as in
// a tab-separated table; the first row of a sheet heads its columns. A line indented by a tab
// continues the row above: below the heading row it adds the column names it lists; below any other
// row it is "COLUMN<tab>TEXT", the row's cell in that column, so wide sheets list only the cells
// they fill. Lines starting with '#' are comments. Throws std::runtime_error naming the file and
// line of anything else and of texts an office program would change.
Workbook ReadSheetSource(const std::string& path);

// An OpenDocument spreadsheet holding the sheets as text cells: the stored
// "mimetype" entry first, then the content and the manifest. Entries carry
// a fixed date, so the same sheets give the same file.
void WriteSpreadsheet(const Workbook& sheets, const std::string& path);

} // namespace content
