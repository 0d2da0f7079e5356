#include "framework/data/XmlBinDocument.h"

#include "framework/data/XmlBinCursor.h"

namespace {

// The least bytes a name entry (an empty name and its id), an end record and
// an attribute (of the 8-bit type) take.
constexpr size_t kSmallestName = 4;
constexpr size_t kSmallestRecord = 3;
constexpr size_t kSmallestAttribute = 4;
// The pool's leading 0 unit and the units a text copy may write past its end.
constexpr size_t kPoolSlack = 1 + 4;
// A text attribute takes at least its name id, its type and a 0 unit.
constexpr size_t kSmallestText = 5;
// A number attribute: name id, type and value of up to 4 bytes.
constexpr size_t kWidestNumber = 7;

// The value bytes of each number type, and which bits they give.
constexpr struct {
    size_t size;
    uint32_t mask;
} kNumbers[] = {{0, 0}, {2, 0xFFFF}, {4, 0xFFFFFFFF}, {4, 0xFFFFFFFF}, {2, 0xFFFF}, {1, 0xFF}};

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
    m_records.reset();
    m_recordCount = 0;
    m_attributes.reset();
    m_attributeCount = 0;
    m_texts.reset();
    m_textCount = 0;
    m_textPool.reset();
    m_textUnits = 0;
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
    // A number with room for its widest form takes one check.
    const uint8_t* at = cursor.Here();
    if (cursor.Remaining() >= kWidestNumber && at[2] != XmlBinText && at[2] <= XmlBinU8) {
        const uint8_t type = at[2];
        attribute.nameId = static_cast<uint16_t>(at[0] | (at[1] << 8));
        attribute.type = type;
        const uint32_t bits = static_cast<uint32_t>(at[3]) | (static_cast<uint32_t>(at[4]) << 8) |
                              (static_cast<uint32_t>(at[5]) << 16) |
                              (static_cast<uint32_t>(at[6]) << 24);
        attribute.value = type == XmlBinI16
                              ? static_cast<uint32_t>(static_cast<int16_t>(bits & 0xFFFF))
                              : bits & kNumbers[type].mask;
        cursor.Skip(3 + kNumbers[type].size);
        return nullptr;
    }
    uint8_t type = 0;
    if (!cursor.U16(attribute.nameId) || !cursor.U8(type)) {
        return "an attribute is cut off";
    }
    attribute.type = type;
    if (type == XmlBinText) {
        return ReadText(cursor, attribute);
    }
    if (type > XmlBinU8) {
        return "an attribute has an unknown type";
    }
    if (cursor.Remaining() < kNumbers[type].size) {
        return "an attribute value is cut off";
    }
    // Too near the end for the quick form above: the bytes one by one.
    uint32_t bits = 0;
    for (size_t i = 0; i < kNumbers[type].size; ++i) {
        uint8_t byte = 0;
        cursor.U8(byte);
        bits |= static_cast<uint32_t>(byte) << (8 * i);
    }
    attribute.value = type == XmlBinI16 ? static_cast<uint32_t>(static_cast<int16_t>(bits)) : bits;
    return nullptr;
}

const char* XmlBinDocument::ReadText(XmlBinCursor& cursor, PackedAttribute& attribute)
{
    TextRef& text = m_texts[m_textCount];
    text.start = m_textUnits;
    if (!cursor.Text(m_textPool.get() + m_textUnits, text.units)) {
        return "an attribute value is cut off";
    }
    m_textUnits += text.units;
    attribute.value = m_textCount++;
    return nullptr;
}

// Counts the record and its attributes in only when it is whole.
inline const char* XmlBinDocument::ReadRecord(XmlBinCursor& cursor, XmlBinElementReader& record)
{
    uint8_t endFlag = 0;
    uint8_t attributes = 0;
    const uint8_t* at = cursor.Here();
    if (cursor.Remaining() >= 4) {
        record.nameId = static_cast<uint16_t>(at[0] | (at[1] << 8));
        endFlag = at[2];
        attributes = endFlag == 0 ? at[3] : 0;
        cursor.Skip(endFlag == 0 ? 4 : 3);
    } else if (!cursor.U16(record.nameId) || !cursor.U8(endFlag) ||
               (endFlag == 0 && !cursor.U8(attributes))) {
        return "an element record is cut off";
    }
    record.endFlag = endFlag != 0 ? 1 : 0;
    record.firstAttribute = m_attributeCount;
    record.attributeCount = attributes;
    for (uint32_t a = 0; a < attributes; ++a) {
        if (const char* damage = ReadAttribute(cursor, m_attributes[m_attributeCount + a])) {
            return damage;
        }
    }
    m_attributeCount += attributes;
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
    // Room for as much as the bytes left can hold; what stays unused is never
    // touched.
    const size_t rest = cursor.Remaining();
    m_records = std::make_unique_for_overwrite<XmlBinElementReader[]>(static_cast<size_t>(count));
    m_attributes = std::make_unique_for_overwrite<PackedAttribute[]>(rest / kSmallestAttribute);
    m_texts = std::make_unique_for_overwrite<TextRef[]>(rest / kSmallestText + 1);
    m_texts[0] = TextRef{0, 0};
    m_textCount = 1;
    m_textPool = std::make_unique_for_overwrite<char16_t[]>(rest / 2 + kPoolSlack);
    m_textPool[0] = 0;
    m_textUnits = 1;
    // A local cursor stays in registers.
    XmlBinCursor local = cursor;
    const char* damage = nullptr;
    while (m_recordCount < count &&
           (damage = ReadRecord(local, m_records[static_cast<size_t>(m_recordCount)])) == nullptr) {
        ++m_recordCount;
    }
    cursor = local;
    return damage;
}
