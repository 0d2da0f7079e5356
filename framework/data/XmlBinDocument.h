#pragma once

#include "framework/core/String.h"
#include "framework/data/XmlBinAttribute.h"
#include "framework/data/XmlBinElementReader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class XmlBinCursor;

// A binary XmlBin document in memory: its bytes after the magic, its names
// and an index of its element records. Loading checks every count, length,
// id and type against the bytes and stops at the first damage, keeping the
// names and the whole records before it; attributes are decoded from the
// checked bytes when they are asked for.
class XmlBinDocument {
public:
    struct NameEntry {
        String name;
        int32_t id;
    };

    // Takes the bytes over and indexes them. Null when the document is whole,
    // else what is damaged, with DamageOffset telling where reading stopped.
    const char* Load(std::vector<uint8_t> bytes);
    void Clear();

    // In file order, as the document announces them.
    const std::vector<NameEntry>& Names() const { return m_names; }
    int32_t RecordCount() const { return static_cast<int32_t>(m_records.size()); }
    const XmlBinElementReader& Record(int32_t i) const { return m_records[static_cast<size_t>(i)]; }
    size_t DamageOffset() const { return m_damageOffset; }

    // Attribute i of record r into out; its text stays valid until the next call.
    void DecodeAttribute(int32_t r, int32_t i, XmlBinAttribute& out);

private:
    const char* ReadNames(XmlBinCursor& cursor);
    const char* ReadRecords(XmlBinCursor& cursor);
    const char* CheckRecord(XmlBinCursor& cursor);
    const char* CheckAttribute(XmlBinCursor& cursor);
    // Decodes the checked attribute at offset; returns the offset after it.
    size_t DecodeAt(size_t offset, XmlBinAttribute& out);

    std::vector<uint8_t> m_bytes;
    std::vector<NameEntry> m_names;
    int32_t m_nameTableSize = 0; // the highest name id + 1
    std::vector<XmlBinElementReader> m_records;
    size_t m_damageOffset = 0;
    std::vector<char16_t> m_text; // the units of the text attribute decoded last
    // Where the attribute after the one decoded last starts, so that a
    // record's attributes read in order are each decoded once.
    int32_t m_nextRecord = -1;
    int32_t m_nextIndex = 0;
    size_t m_nextOffset = 0;
};
