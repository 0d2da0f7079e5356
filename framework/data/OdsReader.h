#pragma once

#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/OdsTable.h"

class FileStream;

// OpenDocument spreadsheets read into sheets by name.

// Reads content.xml of the spreadsheet, which must be a file on the disk
// (found through the engine's search). A file that cannot be found or opened
// leaves the map as it was, without a message.
void OdsLoadFile(Map<String, OdsTable>& sheets, const String& fileName);
// Reads every named sheet of the spreadsheet XML in the stream; a sheet name
// used twice is a ProgramError.
void OdsReadTables(Map<String, OdsTable>& sheets, FileStream& stream);

// The default for a cell that is empty or blank, else its decimal value.
int32_t OdsCellToInt(const WString& cell, int32_t defaultValue);
// The default for a cell that is empty or blank, else Convert::ToFloat of it.
float OdsCellToFloat(const WString& cell, float defaultValue);
