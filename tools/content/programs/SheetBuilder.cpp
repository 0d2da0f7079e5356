// kelvors-sheet SOURCE OUTPUT.ods: an OpenDocument spreadsheet from a
// tab-separated table (.tsv, one sheet named after the output file) or from a
// source of several sheets (.sheets).
#include <filesystem>

#include "tools/content/Spreadsheet.h"
#include "tools/content/Tool.h"

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, [](content::ToolRun& run) {
        if (content::EndsWith(run.source, ".sheets")) {
            content::WriteSpreadsheet(content::ReadSheetSource(run.source), run.output);
        } else {
            content::WriteSpreadsheet({{std::filesystem::path(run.output).stem().string(),
                                        content::ReadTabSeparated(run.source)}},
                                      run.output);
        }
    });
}
