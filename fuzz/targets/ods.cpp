#include "fuzz/support/FuzzTarget.h"
#include "fuzz/targets/OdsWalk.h"

// A whole spreadsheet file, as the game's tables load theirs.
KELVORS_FUZZ_TARGET(ods)
{
    fuzz::EnterWorkspace();
    fuzz::WriteFile("fuzz.ods", std::string_view(reinterpret_cast<const char*>(data), size));
    Map<String, OdsTable> sheets;
    OdsLoadFile(sheets, String("fuzz.ods"));
    WalkSheets(sheets);
}
