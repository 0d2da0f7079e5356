#pragma once

#include <string>
#include <vector>

namespace content {

// Rows of text cells; an empty text is an empty cell.
using Table = std::vector<std::vector<std::string>>;

// A tab-separated table: one row a line, blank lines left out. Throws
// std::runtime_error naming the file and line of a text that an office
// program would change (blanks at either end or two in a row).
Table ReadTabSeparated(const std::string& path);

// An OpenDocument spreadsheet of one sheet holding the table as text cells:
// the stored "mimetype" entry first, then the content and the manifest.
// Entries carry a fixed date, so the same table gives the same file.
void WriteSpreadsheet(const Table& table, const std::string& sheetName, const std::string& path);

} // namespace content
