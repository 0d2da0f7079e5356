#include "framework/data/XmlBinDocument.h"

#include "framework/data/XmlBinCursor.h"

#include <cstring>

namespace {

// The least bytes a name entry (an empty name and its id), an end record and
// an attribute (of the 8-bit type) take.
constexpr size_t kSmallestName = 4;
constexpr size_t kSmallestRecord = 3;
constexpr size_t kSmallestAttribute = 4;

} // namespace

const char* XmlBinDocument::Load(const uint8_t* bytes, size_t size)
{
    Clear();
    XmlBinCursor cursor(bytes, size);
    const char* damage = ReadNames(cursor);
    if (damage == nullptr) {
        damage = ReadRecords(cursor);
    }
    m_damageOffset = damage != nullptr ? cursor.Offset() : 0;
    return damage;
}

void XmlBinDocument::Clear()
{
    m_names.clear();
    m_nameTableSize = 0;
    m_records.clear();
    m_attributes.clear();
    m_textPool.clear();
    m_damageOffset = 0;
}

const char* XmlBinDocument::ReadNames(XmlBinCursor& cursor)
{
    int32_t count = 0;
    if (!cursor.I32(count)) {
        return "the name count is cut off";
    }
    if (count < 0 || static_cast<size_t>(count) > cursor.Remaining() / kSmallestName) {
        return "the name count does not fit the file";
    }
    m_names.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        NameEntry entry{String(), 0};
        uint16_t id = 0;
        if (!cursor.Name(entry.name) || !cursor.U16(id)) {
            return "a name entry is cut off";
        }
        entry.id = id;
        m_nameTableSize = id >= m_nameTableSize ? id + 1 : m_nameTableSize;
        m_names.push_back(std::move(entry));
    }
    return nullptr;
}

inline const char* XmlBinDocument::ReadAttribute(XmlBinCursor& cursor, PackedAttribute& attribute)
{
    uint8_t type = 0;
    if (!cursor.U16(attribute.nameId) || !cursor.U8(type)) {
        return "an attribute is cut off";
    }
    attribute.type = type;
    attribute.textUnits = 0;
    int32_t value = 0;
    uint16_t u16 = 0;
    uint8_t u8 = 0;
    bool whole = false;
    switch (type) {
    case XmlBinText:
        value = static_cast<int32_t>(m_textPool.size());
        whole = cursor.Text(m_textPool);
        attribute.textUnits =
            static_cast<uint32_t>(m_textPool.size()) - static_cast<uint32_t>(value);
        break;
    case XmlBinU16:
        whole = cursor.U16(u16);
        value = u16;
        break;
    case XmlBinI32:
    case XmlBinF32:
        whole = cursor.I32(value);
        break;
    case XmlBinI16:
        whole = cursor.U16(u16);
        value = static_cast<int16_t>(u16);
        break;
    case XmlBinU8:
        whole = cursor.U8(u8);
        value = u8;
        break;
    default:
        return "an attribute has an unknown type";
    }
    attribute.value = static_cast<uint32_t>(value);
    return whole ? nullptr : "an attribute value is cut off";
}

// Keeps the record only when it is whole.
inline const char* XmlBinDocument::ReadRecord(XmlBinCursor& cursor)
{
    XmlBinElementReader record;
    if (!cursor.U16(record.nameId) || !cursor.U8(record.endFlag) ||
        (record.endFlag == 0 && !cursor.U8(record.attributeCount))) {
        return "an element record is cut off";
    }
    record.firstAttribute = static_cast<uint32_t>(m_attributes.size());
    for (int32_t a = 0; a < record.attributeCount; ++a) {
        if (const char* damage = ReadAttribute(cursor, m_attributes.emplace_back())) {
            m_attributes.resize(record.firstAttribute);
            return damage;
        }
    }
    m_records.push_back(record);
    return nullptr;
}

const char* XmlBinDocument::ReadRecords(XmlBinCursor& cursor)
{
    int32_t count = 0;
    if (!cursor.I32(count)) {
        return "the element record count is cut off";
    }
    if (count < 0 || static_cast<size_t>(count) > cursor.Remaining() / kSmallestRecord) {
        return "the element record count does not fit the file";
    }
    // Room for as much as the bytes left can hold, so that the arrays never
    // move while they fill; what stays unused is never touched.
    const size_t rest = cursor.Remaining() - kSmallestRecord * static_cast<size_t>(count);
    m_records.reserve(static_cast<size_t>(count));
    m_attributes.reserve(rest / kSmallestAttribute);
    m_textPool.reserve(rest / 2);
    // A local cursor stays in registers.
    XmlBinCursor local = cursor;
    const char* damage = nullptr;
    for (int32_t i = 0; i < count && damage == nullptr; ++i) {
        damage = ReadRecord(local);
    }
    cursor = local;
    return damage;
}
