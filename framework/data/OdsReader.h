#pragma once

#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/OdsTable.h"

class FileStream;

// OpenDocument spreadsheets read into sheets by name.

// Reads content.xml of the spreadsheet, which must be a file on the disk
// (found through the engine's search); true when it was read. A file that
// cannot be found or opened leaves the map as it was, without a message; a
// content the sheets cannot be read from (a repeat count that is no number, a
// sheet name the map already holds) leaves it as it was too, and the log
// names the file and the cause.
bool OdsLoadFile(Map<String, OdsTable>& sheets, const String& fileName);
// Reads every named sheet of the spreadsheet XML in the stream; a sheet name
// the map already holds and a repeat count that is no number are a
// ProgramError.
void OdsReadTables(Map<String, OdsTable>& sheets, FileStream& stream);

// The default for a cell that is empty or blank, else its decimal value.
int32_t OdsCellToInt(const WString& cell, int32_t defaultValue);
// The default for a cell that is empty or blank, else Convert::ToFloat of it.
float OdsCellToFloat(const WString& cell, float defaultValue);
