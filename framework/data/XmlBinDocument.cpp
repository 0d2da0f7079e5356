#include "framework/data/XmlBinDocument.h"

#include "framework/data/XmlBinCursor.h"

#include <bit>
#include <cstring>

namespace {

// The least bytes a name entry (an empty name and its id) and an end record take.
constexpr size_t kSmallestName = 4;
constexpr size_t kSmallestRecord = 3;

uint16_t U16At(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

int32_t I32At(const uint8_t* bytes)
{
    return static_cast<int32_t>(U16At(bytes) | (static_cast<uint32_t>(U16At(bytes + 2)) << 16));
}

} // namespace

const char* XmlBinDocument::Load(std::vector<uint8_t> bytes)
{
    Clear();
    m_bytes = std::move(bytes);
    XmlBinCursor cursor(m_bytes.data(), m_bytes.size());
    const char* damage = ReadNames(cursor);
    if (damage == nullptr) {
        damage = ReadRecords(cursor);
    }
    m_damageOffset = damage != nullptr ? cursor.Offset() : 0;
    return damage;
}

void XmlBinDocument::Clear()
{
    m_bytes.clear();
    m_names.clear();
    m_nameTableSize = 0;
    m_records.clear();
    m_damageOffset = 0;
    m_nextRecord = -1;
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

const char* XmlBinDocument::ReadRecords(XmlBinCursor& cursor)
{
    int32_t count = 0;
    if (!cursor.I32(count)) {
        return "the element record count is cut off";
    }
    if (count < 0 || static_cast<size_t>(count) > cursor.Remaining() / kSmallestRecord) {
        return "the element record count does not fit the file";
    }
    m_records.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        if (const char* damage = CheckRecord(cursor)) {
            return damage;
        }
    }
    return nullptr;
}

// Keeps the record only when it is whole.
const char* XmlBinDocument::CheckRecord(XmlBinCursor& cursor)
{
    XmlBinElementReader record;
    if (!cursor.U16(record.nameId) || !cursor.U8(record.endFlag) ||
        (record.endFlag == 0 && !cursor.U8(record.attributeCount))) {
        return "an element record is cut off";
    }
    if (record.nameId >= m_nameTableSize) {
        return "an element name id is not in the name table";
    }
    record.attributeOffset = static_cast<uint32_t>(cursor.Offset());
    for (int32_t a = 0; a < record.attributeCount; ++a) {
        if (const char* damage = CheckAttribute(cursor)) {
            return damage;
        }
    }
    m_records.push_back(record);
    return nullptr;
}

const char* XmlBinDocument::CheckAttribute(XmlBinCursor& cursor)
{
    uint16_t id = 0;
    uint8_t type = 0;
    if (!cursor.U16(id) || !cursor.U8(type)) {
        return "an attribute is cut off";
    }
    if (id >= m_nameTableSize) {
        return "an attribute name id is not in the name table";
    }
    static constexpr size_t kValueBytes[] = {0, 2, 4, 4, 2, 1};
    if (type >= sizeof kValueBytes / sizeof kValueBytes[0]) {
        return "an attribute has an unknown type";
    }
    size_t units = 0;
    const bool whole = type == XmlBinText ? cursor.SkipText(units) : cursor.Skip(kValueBytes[type]);
    return whole ? nullptr : "an attribute value is cut off";
}

void XmlBinDocument::DecodeAttribute(int32_t r, int32_t i, XmlBinAttribute& out)
{
    const bool inOrder = r == m_nextRecord && i >= m_nextIndex;
    size_t offset = inOrder ? m_nextOffset : Record(r).attributeOffset;
    for (int32_t skip = inOrder ? m_nextIndex : 0; skip < i; ++skip) {
        offset = DecodeAt(offset, out);
    }
    m_nextRecord = r;
    m_nextIndex = i + 1;
    m_nextOffset = DecodeAt(offset, out);
}

size_t XmlBinDocument::DecodeAt(size_t offset, XmlBinAttribute& out)
{
    const uint8_t* at = m_bytes.data() + offset;
    out.nameId = U16At(at);
    out.type = at[2];
    out.intValue = 0;
    out.floatValue = 0.0f;
    out.text = u"";
    out.textLength = 0;
    at += 3;
    switch (out.type) {
    case XmlBinU16:
        out.intValue = U16At(at);
        return offset + 5;
    case XmlBinI32:
        out.intValue = I32At(at);
        return offset + 7;
    case XmlBinF32: {
        const int32_t bits = I32At(at);
        std::memcpy(&out.floatValue, &bits, sizeof bits);
        return offset + 7;
    }
    case XmlBinI16:
        out.intValue = static_cast<int16_t>(U16At(at));
        return offset + 5;
    case XmlBinU8:
        out.intValue = at[0];
        return offset + 4;
    default:
        break;
    }
    const size_t units = XmlBinCursor::UnitsBeforeZero(at, m_bytes.data() + m_bytes.size());
    m_text.resize(units);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(m_text.data(), at, units * sizeof(char16_t));
    } else {
        for (size_t u = 0; u < units; ++u) {
            m_text[u] = U16At(at + 2 * u);
        }
    }
    out.text = units > 0 ? m_text.data() : u"";
    out.textLength = static_cast<int32_t>(units);
    return offset + 3 + 2 * units + 2;
}
