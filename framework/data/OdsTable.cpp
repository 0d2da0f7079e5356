#include "framework/data/OdsTable.h"

#include "framework/data/XmlBinReader.h"

#include <algorithm>

namespace {

const String& RowName()
{
    static const String name("table:table-row");
    return name;
}

const String& CellName()
{
    static const String name("table:table-cell");
    return name;
}

const String& ParagraphName()
{
    static const String name("text:p");
    return name;
}

const String& RepeatName()
{
    static const String name("table:number-columns-repeated");
    return name;
}

bool IsStartOf(const XmlBinReader& reader, const String& name)
{
    return reader.nodeType == XmlBinReader::Start && reader.IsName(reader.nameId, name);
}

int32_t RepeatCount(XmlBinReader& reader)
{
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (reader.IsName(attribute.nameId, RepeatName())) {
            return attribute.GetInt();
        }
    }
    return 1;
}

// The text node right after a paragraph's start; empty when something else
// comes first.
WString ParagraphText(XmlBinReader& reader)
{
    return reader.Read() && reader.nodeType == XmlBinReader::Text ? reader.text : WString();
}

} // namespace

// Where the reading stands. Columns count in 64 bits, so no run of repeat
// counts can wrap around.
struct OdsTable::Cursor {
    int64_t anchorColumn = -1; // the first named column; -1 until "table_start"
    int64_t column = 0;
    int32_t repeat = 1;
    bool anchorRow = false;
    bool keyed = false;
};

void OdsTable::ReadRows(XmlBinReader& reader)
{
    Cursor cursor;
    while (reader.Read()) {
        if (IsStartOf(reader, RowName())) {
            ReadRow(reader, cursor);
        }
    }
}

void OdsTable::ReadRow(XmlBinReader& reader, Cursor& cursor)
{
    cursor.column = 0;
    cursor.anchorRow = false;
    cursor.keyed = false;
    const bool dataRow = cursor.anchorColumn >= 0;
    if (dataRow) {
        rows.Add(OdsRow(columnNames.Count()));
    }
    reader.PushScope();
    while (reader.Read()) {
        if (IsStartOf(reader, CellName())) {
            ReadCell(reader, cursor);
        }
    }
    reader.PopScope();
    if (dataRow && !cursor.keyed) {
        rows.RemoveAt(rows.Count() - 1);
    }
}

void OdsTable::ReadCell(XmlBinReader& reader, Cursor& cursor)
{
    cursor.repeat = RepeatCount(reader);
    reader.PushScope();
    while (reader.Read()) {
        if (IsStartOf(reader, ParagraphName())) {
            TakeParagraph(ParagraphText(reader), cursor);
        }
    }
    reader.PopScope();
    cursor.column += cursor.repeat;
}

void OdsTable::TakeParagraph(const WString& text, Cursor& cursor)
{
    if (cursor.anchorColumn < 0) {
        if (text == WString(u"table_start")) {
            cursor.anchorColumn = cursor.column + 1;
            cursor.anchorRow = true;
        }
        return;
    }
    if (cursor.anchorRow) {
        columnNames.Add(WStringToString(text));
        return;
    }
    if (cursor.column == cursor.anchorColumn - 1) {
        // A second paragraph replaces the key, so keys and rows stay paired.
        if (cursor.keyed) {
            rowKeys.At(rowKeys.Count() - 1) = WStringToString(text);
        } else {
            rowKeys.Add(WStringToString(text));
        }
        cursor.keyed = true;
        return;
    }
    // Only the named columns are touched, however large the repeat count.
    OdsRow& row = rows.At(rows.Count() - 1);
    const int64_t first = cursor.column - cursor.anchorColumn;
    const int64_t last = std::min<int64_t>(first + cursor.repeat, row.Count());
    if (first < 0 || cursor.repeat < 1) {
        return;
    }
    for (int64_t i = first; i < last; ++i) {
        row.At(static_cast<int32_t>(i)) = text;
    }
}
