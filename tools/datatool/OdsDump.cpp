// ods-dump FILE SHEET: one sheet of a spreadsheet as the game reads it, tab
// separated: the column names, then each data row's key and cells.
#include <filesystem>
#include <ostream>

#include "engine/text/TextConvert.h"
#include "framework/data/OdsReader.h"
#include "tools/datatool/DataTool.h"

namespace datatool {

int RunOdsDump(const CommandContext& context)
{
    // An absolute path goes to the engine's file search unchanged.
    const std::string path = std::filesystem::absolute(context.args[0]).string();
    Map<String, OdsTable> sheets;
    OdsLoadFile(sheets, String(path.c_str()));
    const int32_t at = sheets.IndexOfKey(String(context.args[1].c_str()));
    if (at < 0) {
        context.err << "ods-dump: no sheet " << context.args[1] << " in " << context.args[0]
                    << '\n';
        return 1;
    }
    const OdsTable& table = sheets.EntryAt(at).value;
    for (int32_t column = 0; column < table.ColumnCount(); ++column) {
        context.out << (column > 0 ? "\t" : "") << table.columnNames.At(column).Chars();
    }
    context.out << '\n';
    for (int32_t row = 0; row < table.RowCount(); ++row) {
        context.out << table.GetRowKey(row).Chars();
        for (const WString& cell : table.GetRow(row)) {
            context.out << '\t'
                        << WideToNarrowN(cell.Chars(),
                                         static_cast<size_t>(cell.Length()) * sizeof(char16_t));
        }
        context.out << '\n';
    }
    return 0;
}

} // namespace datatool
