#include "fuzz/support/FuzzTarget.h"
#include "fuzz/targets/OdsWalk.h"

#include "framework/data/FileStream.h"

// A spreadsheet's content.xml (text or binary XmlBin) handed over in memory.
KELVORS_FUZZ_TARGET(odstable)
{
    fuzz::EnterWorkspace();
    FileStream stream(data, static_cast<int32_t>(size));
    Map<String, OdsTable> sheets;
    // A sheet name used twice is refused by the map; the file reader that
    // calls this catches it.
    try {
        OdsReadTables(sheets, stream);
    } catch (const ProgramError&) {
    }
    WalkSheets(sheets);
}
