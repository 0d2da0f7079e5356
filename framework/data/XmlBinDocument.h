#pragma once

#include "framework/core/String.h"
#include "framework/data/XmlBinAttribute.h"
#include "framework/data/XmlBinElementReader.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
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
    int32_t RecordCount() const { return m_recordCount; }
    const XmlBinElementReader& Record(int32_t i) const { return m_records[static_cast<size_t>(i)]; }
    size_t DamageOffset() const { return m_damageOffset; }

    // Attribute number index of the document (those of the records before a
    // record, plus i) into out.
    void GetAttribute(uint32_t index, XmlBinAttribute& out) const
    {
        const PackedAttribute packed = m_attributes[index];
        const bool isFloat = packed.type == XmlBinF32;
        const bool isText = packed.type == XmlBinText;
        out.nameId = packed.nameId;
        out.type = packed.type;
        out.intValue = isFloat || isText ? 0 : static_cast<int32_t>(packed.value);
        out.floatValue = isFloat ? std::bit_cast<float>(packed.value) : 0.0f;
        const char16_t* text = m_textPool.get() + (isText ? packed.value : kNumberText);
        out.text = text;
        out.textLength = static_cast<int32_t>(text[-2] | (static_cast<uint32_t>(text[-1]) << 16));
    }

private:
    // A number's bits, or for a text where it starts in the pool.
    struct PackedAttribute {
        uint32_t value;
        uint16_t nameId;
        uint8_t type;
    };
    // Where the empty text starts that numbers give.
    static constexpr uint32_t kNumberText = 2;

    struct Fill;

    const char* ReadNames(XmlBinCursor& cursor);
    const char* ReadRecords(XmlBinCursor& cursor);

    std::vector<NameEntry> m_names;
    int32_t m_nameTableSize = 0;
    // Sized once from the bytes left, so that nothing moves while they fill.
    std::unique_ptr<XmlBinElementReader[]> m_records;
    int32_t m_recordCount = 0;
    std::unique_ptr<PackedAttribute[]> m_attributes;
    // The texts one after the other, each after its count of units (two
    // units, the low half first), from the empty text of the numbers on.
    std::unique_ptr<char16_t[]> m_textPool;
    size_t m_damageOffset = 0;
};
