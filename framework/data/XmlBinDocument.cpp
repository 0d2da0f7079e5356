#include "framework/data/XmlBinDocument.h"

#include "framework/data/XmlBinCursor.h"

#include <algorithm>
#include <memory>

namespace {

// The least bytes a name entry (an empty name and its id), an end record and
// an attribute (of the 8-bit type) take.
constexpr size_t kSmallestName = 4;
constexpr size_t kSmallestRecord = 3;
constexpr size_t kSmallestAttribute = 4;
// The pool's empty text of the numbers, with its count and a 0 unit, and the
// units a text copy may write past its end. A text's count of two units takes
// no more room than its name id, its type and its 0 unit.
constexpr size_t kPoolSlack = 3 + 8;

// The value bytes of each number type, and the bytes of the longest number
// attribute with its name id and type, more than a record head takes.
constexpr size_t kValueBytes[] = {0, 2, 4, 4, 2, 1};
constexpr size_t kLongestNumber = 3 + 4;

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
    m_textPool.reset();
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

// The arrays that the records fill and where each goes on, held apart from
// the document while the records are read so that they and the cursor stay
// in registers.
struct XmlBinDocument::Fill {
    XmlBinCursor cursor;
    // Before here every record head and number attribute can be read whole.
    const uint8_t* roomy;
    // Where the next whole record's attributes go.
    PackedAttribute* attributes;
    char16_t* pool;
    uint32_t textUnits;

    // Moves on past the record's attributes only when it is whole. Here and
    // for the attributes, the fields are told apart by branches rather than
    // sizes computed from the bytes, so that the processor can run on to the
    // next record before the bytes have come.
    const char* Record(XmlBinElementReader& record)
    {
        const uint8_t* at = cursor.Here();
        if (at >= roomy) {
            return CheckedRecord(record);
        }
        record.nameId = static_cast<uint16_t>(at[0] | (at[1] << 8));
        if (at[2] != 0) {
            record.endFlag = 1;
            record.attributeCount = 0;
            cursor.Skip(3);
            return nullptr;
        }
        const uint8_t count = at[3];
        record.endFlag = 0;
        record.attributeCount = count;
        cursor.Skip(4);
        return Attributes(count);
    }

    // Near the end: each field checked.
    const char* CheckedRecord(XmlBinElementReader& record)
    {
        uint8_t endFlag = 0;
        uint8_t count = 0;
        if (!cursor.U16(record.nameId) || !cursor.U8(endFlag) ||
            (endFlag == 0 && !cursor.U8(count))) {
            return "an element record is cut off";
        }
        record.endFlag = endFlag != 0 ? 1 : 0;
        record.attributeCount = count;
        return Attributes(count);
    }

    const char* Attributes(uint8_t count)
    {
        PackedAttribute* const end = attributes + count;
        for (PackedAttribute* attribute = attributes; attribute != end; ++attribute) {
            if (const char* damage = Attribute(*attribute)) {
                return damage;
            }
        }
        attributes = end;
        return nullptr;
    }

    // Far enough from the end for the longest number, the fields are read
    // without a check each.
    const char* Attribute(PackedAttribute& attribute)
    {
        const uint8_t* at = cursor.Here();
        if (at >= roomy) {
            return CheckedAttribute(attribute);
        }
        const uint8_t type = at[2];
        const uint32_t bits = static_cast<uint32_t>(at[3]) | (static_cast<uint32_t>(at[4]) << 8) |
                              (static_cast<uint32_t>(at[5]) << 16) |
                              (static_cast<uint32_t>(at[6]) << 24);
        attribute.nameId = static_cast<uint16_t>(at[0] | (at[1] << 8));
        attribute.type = type;
        // Conditional branches, the four-byte numbers first: a jump through a
        // table on the type measured slower.
        if (type == XmlBinI32 || type == XmlBinF32) {
            attribute.value = bits;
            cursor.Skip(7);
            return nullptr;
        }
        if (type == XmlBinText) {
            cursor.Skip(3);
            return Text(attribute);
        }
        if (type == XmlBinU8) {
            attribute.value = bits & 0xFF;
            cursor.Skip(4);
            return nullptr;
        }
        if (type == XmlBinU16 || type == XmlBinI16) {
            attribute.value = type == XmlBinU16
                                  ? bits & 0xFFFF
                                  : static_cast<uint32_t>(static_cast<int16_t>(bits & 0xFFFF));
            cursor.Skip(5);
            return nullptr;
        }
        cursor.Skip(3);
        return "an attribute has an unknown type";
    }

    // Near the end: each field checked, the value's bytes one by one.
    const char* CheckedAttribute(PackedAttribute& attribute)
    {
        uint8_t type = 0;
        if (!cursor.U16(attribute.nameId) || !cursor.U8(type)) {
            return "an attribute is cut off";
        }
        attribute.type = type;
        if (type == XmlBinText) {
            return Text(attribute);
        }
        if (type > XmlBinU8) {
            return "an attribute has an unknown type";
        }
        if (cursor.Remaining() < kValueBytes[type]) {
            return "an attribute value is cut off";
        }
        uint32_t bits = 0;
        for (size_t i = 0; i < kValueBytes[type]; ++i) {
            uint8_t byte = 0;
            cursor.U8(byte);
            bits |= static_cast<uint32_t>(byte) << (8 * i);
        }
        attribute.value =
            type == XmlBinI16 ? static_cast<uint32_t>(static_cast<int16_t>(bits)) : bits;
        return nullptr;
    }

    const char* Text(PackedAttribute& attribute)
    {
        char16_t* const count = pool + textUnits;
        uint32_t units = 0;
        if (!cursor.Text(count + 2, units)) {
            return "an attribute value is cut off";
        }
        count[0] = static_cast<char16_t>(units);
        count[1] = static_cast<char16_t>(units >> 16);
        attribute.value = textUnits + 2;
        textUnits += 2 + units;
        return nullptr;
    }
};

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
    m_textPool = std::make_unique_for_overwrite<char16_t[]>(rest / 2 + kPoolSlack);
    std::fill_n(m_textPool.get(), kNumberText + 1, 0);
    // A cursor of its own over the records, whose start need not be kept
    // while they are read.
    const uint8_t* const here = cursor.Here();
    const uint8_t* const roomy = rest >= kLongestNumber ? here + rest - kLongestNumber + 1 : here;
    Fill fill{XmlBinCursor(here, rest), roomy, m_attributes.get(), m_textPool.get(),
              kNumberText + 1};
    XmlBinElementReader* const records = m_records.get();
    XmlBinElementReader* const end = records + count;
    XmlBinElementReader* record = records;
    const char* damage = nullptr;
    while (record != end && (damage = fill.Record(*record)) == nullptr) {
        ++record;
    }
    cursor.Skip(static_cast<size_t>(fill.cursor.Here() - cursor.Here()));
    m_recordCount = static_cast<int32_t>(record - records);
    return damage;
}
