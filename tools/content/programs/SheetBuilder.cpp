// kelvors-sheet SOURCE.tsv OUTPUT.ods: a tab-separated table as an
// OpenDocument spreadsheet of one sheet, named after the output file.
#include <filesystem>

#include "tools/content/Spreadsheet.h"
#include "tools/content/Tool.h"

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, [](content::ToolRun& run) {
        content::WriteSpreadsheet(content::ReadTabSeparated(run.source),
                                  std::filesystem::path(run.output).stem().string(), run.output);
    });
}
