#include "framework/data/OdsReader.h"

#include "framework/data/Convert.h"
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"

namespace {

// The first "table:name" of the sheet start just read; empty without one.
String SheetName(XmlBinReader& reader)
{
    static const String kName("table:name");
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (reader.Names().At(attribute.nameId) == kName) {
            return WStringToString(attribute.GetString());
        }
    }
    return String();
}

} // namespace

void OdsReadTables(Map<String, OdsTable>& sheets, FileStream& stream)
{
    static const String kTable("table:table");
    XmlBinReader reader;
    reader.LoadFromStream(stream);
    while (reader.Read()) {
        if (reader.nodeType != XmlBinReader::Start ||
            !(reader.Names().At(reader.nameId) == kTable)) {
            continue;
        }
        const String name = SheetName(reader);
        if (name.IsEmpty()) {
            continue;
        }
        reader.PushScope();
        sheets.Insert(name, OdsTable()).ReadRows(reader);
        reader.PopScope();
    }
}

int32_t OdsCellToInt(const WString& cell, int32_t defaultValue)
{
    return cell.Trim().IsEmpty() ? defaultValue : WStringToInt(cell);
}

float OdsCellToFloat(const WString& cell, float defaultValue)
{
    return cell.Trim().IsEmpty() ? defaultValue : static_cast<float>(Convert::ToFloat(cell));
}
