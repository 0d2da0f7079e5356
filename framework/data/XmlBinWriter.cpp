/*
 * Collects a document as a flat list of start and end records, with attributes held by their
 * record, and turns it into bytes only when saved or asked for them. A stack of open ids lets each
 * end repeat the id of its start. Files and memory go through the same WriteDocument, which
 * changes nothing in the writer, so output can be produced repeatedly. Ends are not added for
 * elements still open, so the caller must close them first.
 */
#include "framework/data/XmlBinWriter.h"

#include "engine/config/Config.h"
#include "engine/config/Log.h"
#include "framework/core/ProgramError.h"
#include "framework/data/ReplacingFile.h"
#include "framework/data/XmlBinSaveBuffer.h"

#include <bit>

namespace {

// Ids are written in 16 bits, which gives 0 to 65535; an element's attribute count is written in
// one byte.
constexpr int32_t kMostNames = 65536;
constexpr size_t kMostAttributes = 255;

bool Fits(XmlBinType type, int32_t value)
{
    switch (type) {
    case XmlBinU16:
        return value >= 0 && value <= 0xFFFF;
    case XmlBinI32:
        return true;
    case XmlBinI16:
        return value >= -0x8000 && value <= 0x7FFF;
    case XmlBinU8:
        return value >= 0 && value <= 0xFF;
    // Text and float have no integer range here, so WriteInteger refuses them.
    default:
        return false;
    }
}

} // namespace

int32_t XmlBinWriter::GetNameId(const String& name)
{
    const String key = name.ToLower();
    int32_t id = 0;
    if (m_names.Find(key, id)) {
        return id;
    }
    // Tested after the lookup, so a full table still serves the names it has.
    if (m_names.Count() == kMostNames) {
        throw ProgramError("XmlBin document with more names than ids");
    }
    id = m_names.Count();
    m_names.Insert(key, id);
    return id;
}

void XmlBinWriter::StartElement(const String& name)
{
    const int32_t id = GetNameId(name);
    m_records.push_back(Record{id, 0, {}});
    m_open.Add(id);
}

void XmlBinWriter::EndElement()
{
    if (m_open.Count() == 0) {
        throw ProgramError("XmlBin element ended that was never started");
    }
    const int32_t id = m_open.At(m_open.Count() - 1);
    m_open.RemoveAt(m_open.Count() - 1);
    m_records.push_back(Record{id, 1, {}});
}

// Both limits are tested before GetNameId, so a refused attribute leaves no name behind. The
// reference returned lasts only until the record gets another attribute, which may move the
// vector's contents.
XmlBinWriter::Attribute& XmlBinWriter::AddAttribute(const String& name, int32_t type)
{
    if (m_records.empty()) {
        throw ProgramError("XmlBin attribute written before any element");
    }
    std::vector<Attribute>& attributes = m_records.back().attributes;
    if (attributes.size() == kMostAttributes) {
        throw ProgramError("XmlBin element with more attributes than its count holds");
    }
    const int32_t id = GetNameId(name);
    Attribute& attribute = attributes.emplace_back();
    attribute.nameId = id;
    attribute.type = type;
    return attribute;
}

void XmlBinWriter::WriteAttribute(const String& name, const WString& value)
{
    AddAttribute(name, XmlBinText).text = value;
}

void XmlBinWriter::WriteInt(const String& name, int32_t value)
{
    AddAttribute(name, XmlBinI32).intValue = value;
}

void XmlBinWriter::WriteFloat(const String& name, float value)
{
    AddAttribute(name, XmlBinF32).floatValue = value;
}

void XmlBinWriter::WriteBool(const String& name, bool value)
{
    AddAttribute(name, XmlBinU8).intValue = value ? 1 : 0;
}

void XmlBinWriter::WriteInteger(const String& name, XmlBinType type, int32_t value)
{
    if (!Fits(type, value)) {
        throw ProgramError("XmlBin integer attribute outside its type");
    }
    AddAttribute(name, type).intValue = value;
}

bool XmlBinWriter::Save() const
{
    return SaveToPath(String(appJoinPath(appGetUserFolder(), m_path.Chars()).c_str()));
}

bool XmlBinWriter::SaveToPath(const String& path) const
{
    ReplacingFile file;
    if (file.Open(path.Chars())) {
        XmlBinSaveBuffer out([&file](const uint8_t* bytes, size_t n) { file.Write(bytes, n); });
        WriteDocument(out);
        // Must come before Commit, or the last bytes would still be in the buffer and missing from
        // the file.
        out.Flush();
        file.Commit();
    }
    // Single writes and the commit are not checked above; Failure is asked once for them and for
    // an Open that returned false.
    if (!file.Failure().empty()) {
        LogPrintf("XmlBin %s was not saved, the previous file is kept: %s", path.Chars(),
                  file.Failure().c_str());
        return false;
    }
    return true;
}

std::string XmlBinWriter::Bytes() const
{
    std::string bytes;
    XmlBinSaveBuffer out([&bytes](const uint8_t* more, size_t n) {
        bytes.append(reinterpret_cast<const char*>(more), n);
    });
    WriteDocument(out);
    out.Flush();
    return bytes;
}

void XmlBinWriter::WriteDocument(XmlBinSaveBuffer& out) const
{
    out.U8(0x42);
    out.U8(0x49);
    out.U8(0x4E);
    // By name, each with its id.
    out.I32(m_names.Count());
    // The loop follows the map rather than the ids, so each name has to carry its id.
    for (const auto& entry : m_names) {
        out.Units(WString(entry.key));
        out.U16(static_cast<uint16_t>(entry.value));
    }
    out.I32(static_cast<int32_t>(m_records.size()));
    for (const Record& record : m_records) {
        out.U16(static_cast<uint16_t>(record.nameId));
        out.U8(record.endFlag);
        // An end record stops after its flag, without even an attribute count.
        if (record.endFlag != 0) {
            continue;
        }
        out.U8(static_cast<uint8_t>(record.attributes.size()));
        for (const Attribute& attribute : record.attributes) {
            out.U16(static_cast<uint16_t>(attribute.nameId));
            out.U8(static_cast<uint8_t>(attribute.type));
            WriteValue(out, attribute);
        }
    }
}

void XmlBinWriter::WriteValue(XmlBinSaveBuffer& out, const Attribute& attribute)
{
    switch (attribute.type) {
    case XmlBinText:
        out.Units(attribute.text);
        break;
    case XmlBinU16:
    case XmlBinI16:
        // Negative values keep their two's complement bits: -2 is written as 0xFFFE.
        out.U16(static_cast<uint16_t>(attribute.intValue));
        break;
    case XmlBinF32:
        // The float's bits are written unchanged: 1.0f is 0x3F800000, stored as 00 00 80 3F.
        out.I32(std::bit_cast<int32_t>(attribute.floatValue));
        break;
    case XmlBinU8:
        out.U8(static_cast<uint8_t>(attribute.intValue));
        break;
    default:
        // Reached by XmlBinI32: the public methods pass no other type that lacks a case above.
        out.I32(attribute.intValue);
    }
}
