#pragma once

#include "framework/core/Array.h"
#include "framework/core/String.h"
#include "framework/data/OdsRow.h"

#include <cstdint>

class XmlBinReader;

// One spreadsheet sheet as the game reads it: only what lies below and to
// the right of the cell holding "table_start". That row names the columns,
// that column keys the rows; rows without a key are dropped.
class OdsTable {
public:
    // Reads the rows of the sheet whose start the reader has just read (its
    // scope pushed by the caller).
    void ReadRows(XmlBinReader& reader);

    // An index outside the rows is a ProgramError.
    const String& GetRowKey(int32_t i) const { return rowKeys.At(i); }
    const OdsRow& GetRow(int32_t i) const { return rows.At(i); }
    int32_t ColumnCount() const { return columnNames.Count(); }
    int32_t RowCount() const { return rowKeys.Count(); }

    Array<String> columnNames;
    Array<String> rowKeys;
    Array<OdsRow> rows; // row i has key i and one cell per column name

private:
    struct Cursor;
    void ReadRow(XmlBinReader& reader, Cursor& cursor);
    void ReadCell(XmlBinReader& reader, Cursor& cursor);
    void TakeText(const WString& text, Cursor& cursor);
};
