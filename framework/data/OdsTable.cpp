#include "framework/data/OdsTable.h"

#include "framework/data/XmlBinReader.h"

#include <algorithm>
#include <optional>
#include <string>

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

// The integer attribute of the element just started; fallback when absent.
int32_t IntAttribute(XmlBinReader& reader, const String& name, int32_t fallback)
{
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (reader.IsName(attribute.nameId, name)) {
            return attribute.GetInt();
        }
    }
    return fallback;
}

// What an element inside a paragraph stands for: a run of spaces, a tab or a
// line break; nothing for the others (formatted runs, links), whose texts
// are read as they come.
WString MarkText(XmlBinReader& reader)
{
    static const String space("text:s");
    static const String tab("text:tab");
    static const String lineBreak("text:line-break");
    static const String count("text:c");
    if (reader.IsName(reader.nameId, space)) {
        // Bounded, so that a small file cannot grow into a huge text.
        constexpr int32_t kMostSpaces = 1024;
        return WString(u' ', std::clamp(IntAttribute(reader, count, 1), 0, kMostSpaces));
    }
    if (reader.IsName(reader.nameId, tab)) {
        return WString(u"\t");
    }
    return WString(reader.IsName(reader.nameId, lineBreak) ? u"\n" : u"");
}

// A paragraph's whole text, its start just read: its own texts and those of
// the runs inside it, with the spaces, tabs and line breaks they mark.
WString ParagraphText(XmlBinReader& reader)
{
    std::u16string text;
    bool space = false;
    reader.PushScope();
    while (reader.Read()) {
        space = space || reader.spaceBefore;
        WString part;
        if (reader.nodeType == XmlBinReader::Text) {
            part = reader.text;
        } else if (reader.nodeType == XmlBinReader::Start) {
            part = MarkText(reader);
        }
        if (part.IsEmpty()) {
            continue;
        }
        if (space && !text.empty()) {
            text += u' ';
        }
        space = false;
        text.append(part.Chars(), static_cast<size_t>(part.Length()));
    }
    reader.PopScope();
    return WString(text.data(), static_cast<int32_t>(text.size()));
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
    cursor.repeat = IntAttribute(reader, RepeatName(), 1);
    // Only the cell's own paragraphs, not those of a comment on it.
    const int32_t paragraphDepth = reader.depth + 1;
    std::optional<WString> text;
    reader.PushScope();
    while (reader.Read()) {
        if (reader.depth == paragraphDepth && IsStartOf(reader, ParagraphName())) {
            const WString paragraph = ParagraphText(reader);
            text = text ? text->AppendChar(u'\n').Append(paragraph) : paragraph;
        }
    }
    reader.PopScope();
    if (text) {
        TakeText(*text, cursor);
    }
    cursor.column += cursor.repeat;
}

void OdsTable::TakeText(const WString& text, Cursor& cursor)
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
        // A cell repeated 0 times leaves the next on the key column: the
        // later key replaces the first, so keys and rows stay paired.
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
