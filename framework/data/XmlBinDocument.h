#pragma once

#include "framework/core/String.h"
#include "framework/data/XmlBinAttribute.h"
#include "framework/data/XmlBinElementReader.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class XmlBinCursor;

// A binary XmlBin document decoded into arrays: its names, its element
// records, their attributes and one pool of text units. Loading checks every
// count, length and type against the bytes and stops at the first damage,
// keeping the names and the whole records before it. Name ids beyond the
// name table are kept as they stand: only looking up their name fails.
class XmlBinDocument {
public:
    struct NameEntry {
        String name;
        int32_t id;
    };

    // The bytes after the magic. Null when the document is whole, else what is
    // damaged, with DamageOffset telling where reading stopped.
    const char* Load(const uint8_t* bytes, size_t size);
    void Clear();

    // In file order, as the document announces them.
    const std::vector<NameEntry>& Names() const { return m_names; }
    // The highest name id + 1.
    int32_t NameTableSize() const { return m_nameTableSize; }
    int32_t RecordCount() const { return static_cast<int32_t>(m_records.size()); }
    const XmlBinElementReader& Record(int32_t i) const { return m_records[static_cast<size_t>(i)]; }
    size_t DamageOffset() const { return m_damageOffset; }

    // Attribute i of record r into out.
    void GetAttribute(int32_t r, int32_t i, XmlBinAttribute& out) const
    {
        const PackedAttribute& packed =
            m_attributes[Record(r).firstAttribute + static_cast<uint32_t>(i)];
        out.nameId = packed.nameId;
        out.type = packed.type;
        out.intValue = packed.type == XmlBinF32 || packed.type == XmlBinText
                           ? 0
                           : static_cast<int32_t>(packed.value);
        out.floatValue = packed.type == XmlBinF32 ? std::bit_cast<float>(packed.value) : 0.0f;
        const bool text = packed.type == XmlBinText && packed.textUnits > 0;
        out.text = text ? m_textPool.data() + packed.value : u"";
        out.textLength = text ? static_cast<int32_t>(packed.textUnits) : 0;
    }

private:
    struct PackedAttribute {
        uint32_t value; // the number's bits, or where the text starts in the pool
        uint32_t textUnits;
        uint16_t nameId;
        uint8_t type;
    };

    const char* ReadNames(XmlBinCursor& cursor);
    const char* ReadRecords(XmlBinCursor& cursor);
    const char* ReadRecord(XmlBinCursor& cursor);
    const char* ReadAttribute(XmlBinCursor& cursor, PackedAttribute& attribute);

    std::vector<NameEntry> m_names;
    int32_t m_nameTableSize = 0;
    std::vector<XmlBinElementReader> m_records;
    std::vector<PackedAttribute> m_attributes;
    std::vector<char16_t> m_textPool;
    size_t m_damageOffset = 0;
};
