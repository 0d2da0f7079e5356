/*
 * Start and End append to one flat list of records, while Start also gives ids to the element's
 * name and then to its attribute names. Binary and Xml walk that finished list without changing
 * it, so both can be called on the same encoder, in either order. The binary form has to wait for
 * the whole document, because the name table and the record count stand before the records. The
 * free Put functions append single fields to a string and also serve tests that spell out expected
 * bytes.
 */
#pragma once

// A minimal encoder of XmlBin documents for tests and benchmarks: the same
// document as binary XmlBin (ids and layout as the game's writer makes them)
// and as XML text, plus field writers for documents made by hand.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/XmlBinAttribute.h"

namespace xmlbintest {

inline void PutU8(std::string& out, uint8_t value)
{
    out.push_back(static_cast<char>(value));
}

// Low byte first whatever the host's byte order: 0x1234 goes out as 34 12. The wider writers are
// built on this one and inherit the order.
inline void PutU16(std::string& out, uint16_t value)
{
    PutU8(out, static_cast<uint8_t>(value));
    PutU8(out, static_cast<uint8_t>(value >> 8));
}

inline void PutI32(std::string& out, int32_t value)
{
    // Shifting the unsigned copy keeps the sign bit out of the arithmetic; -2 becomes FE FF FF FF.
    const auto bits = static_cast<uint32_t>(value);
    PutU16(out, static_cast<uint16_t>(bits));
    PutU16(out, static_cast<uint16_t>(bits >> 16));
}

inline void PutF32(std::string& out, float value)
{
    int32_t bits = 0;
    // Copies the bit pattern rather than converting the number, so 1.0f goes out as 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    PutI32(out, bits);
}

// The units and a 0 unit.
inline void PutUnits(std::string& out, const std::u16string& units)
{
    for (char16_t unit : units) {
        PutU16(out, unit);
    }
    // The end mark is the only sign of the length, so units that contain a 0 would read back as a
    // shorter text.
    PutU16(out, 0);
}

// The type decides which value field counts: text for XmlBinText, floatValue for XmlBinF32,
// intValue for the rest. The other fields keep their defaults and are not written.
struct Attribute {
    std::string name;
    int32_t type = XmlBinText;
    std::u16string text;
    int32_t intValue = 0;
    float floatValue = 0.0f;
};

inline Attribute Text(std::string name, std::u16string value)
{
    return {std::move(name), XmlBinText, std::move(value)};
}
inline Attribute Int(std::string name, int32_t value)
{
    return {std::move(name), XmlBinI32, {}, value};
}
inline Attribute Float(std::string name, float value)
{
    return {std::move(name), XmlBinF32, {}, 0, value};
}
// Shares intValue with the integer types; XmlBinU8 is what makes ValueText print true or false
// instead of 1 or 0.
inline Attribute Bool(std::string name, bool value)
{
    return {std::move(name), XmlBinU8, {}, value ? 1 : 0};
}
inline Attribute U16(std::string name, uint16_t value)
{
    return {std::move(name), XmlBinU16, {}, value};
}
inline Attribute I16(std::string name, int16_t value)
{
    return {std::move(name), XmlBinI16, {}, value};
}

class Encoder {
public:
    // Opens an element inside the one still open, if there is one. The element's name gets its id
    // before the attribute names do, and those follow from left to right, which fixes the
    // numbering in the binary form.
    Encoder& Start(const std::string& name, std::vector<Attribute> attributes = {})
    {
        m_records.push_back({Id(name), name, false, std::move(attributes)});
        // Reads the attributes from the stored record, since the parameter has just been moved
        // from.
        for (const Attribute& attribute : m_records.back().attributes) {
            Id(attribute.name);
        }
        m_open.push_back(m_records.size() - 1);
        return *this;
    }
    // Closes the innermost open element by repeating its id and name in an end record. There must
    // be an open element, because the stack is read without a check.
    Encoder& End()
    {
        const Record& start = m_records[m_open.back()];
        m_open.pop_back();
        m_records.push_back({start.id, start.name, true, {}});
        return *this;
    }

    // Start("a").End() gives 24 bytes: 3 for BIN, 4 for the name count, 4 for the name with its
    // end unit, 2 for its id, 4 for the record count, 4 for the start and 3 for the end. Elements
    // still open are not closed here.
    std::string Binary() const
    {
        std::string out = "BIN";
        PutI32(out, static_cast<int32_t>(m_ids.size()));
        for (const auto& [name, id] : m_ids) {
            // Each char becomes one unit, so names have to be plain ASCII.
            PutUnits(out, std::u16string(name.begin(), name.end()));
            PutU16(out, id);
        }
        PutI32(out, static_cast<int32_t>(m_records.size()));
        for (const Record& record : m_records) {
            PutU16(out, record.id);
            PutU8(out, record.end ? 1 : 0);
            if (!record.end) {
                // The count is a single byte, so an element can carry at most 255 attributes.
                PutU8(out, static_cast<uint8_t>(record.attributes.size()));
                for (const Attribute& attribute : record.attributes) {
                    PutAttribute(out, attribute);
                }
            }
        }
        return out;
    }

    // UTF-8 with a declaration; elements without children in the short form.
    std::string Xml() const
    {
        std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        for (size_t i = 0; i < m_records.size(); ++i) {
            const Record& record = m_records[i];
            if (record.end) {
                out += "</" + record.name + ">\n";
                continue;
            }
            out += "<" + record.name;
            for (const Attribute& attribute : record.attributes) {
                out += " " + attribute.name + "=\"" + ValueText(attribute) + "\"";
            }
            // An end directly after a start must belong to that start, because a child would have
            // put its own start in between. The loop then steps over this end record, as the short
            // form already closes the element.
            const bool empty = i + 1 < m_records.size() && m_records[i + 1].end;
            out += empty ? "/>\n" : ">\n";
            i += empty ? 1 : 0;
        }
        return out;
    }

    // Works for names already used in Start, in any letter case; for others, at() throws
    // std::out_of_range.
    uint16_t IdOf(const std::string& name) const { return m_ids.at(Lower(name)); }

private:
    struct Record {
        uint16_t id;
        std::string name;
        bool end;
        std::vector<Attribute> attributes;
    };

    static std::string Lower(std::string name)
    {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        return name;
    }

    // Ids in the order of first use; names that differ only in case share one.
    uint16_t Id(const std::string& name)
    {
        // The size is taken before the insertion, so the first name gets 0 and the next new one 1.
        // For a known name emplace changes nothing and the old id comes back.
        const auto [at, added] = m_ids.emplace(Lower(name), static_cast<uint16_t>(m_ids.size()));
        return at->second;
    }

    // Writes the name's id, one byte of type and then a value whose width follows from the type.
    // The default case covers the one-byte type.
    void PutAttribute(std::string& out, const Attribute& attribute) const
    {
        PutU16(out, IdOf(attribute.name));
        PutU8(out, static_cast<uint8_t>(attribute.type));
        switch (attribute.type) {
        case XmlBinText:
            PutUnits(out, attribute.text);
            break;
        case XmlBinU16:
        case XmlBinI16:
            // Both 16-bit types share the same bytes; a negative value keeps its two's complement
            // pattern, so -1 is written as FF FF.
            PutU16(out, static_cast<uint16_t>(attribute.intValue));
            break;
        case XmlBinI32:
            PutI32(out, attribute.intValue);
            break;
        case XmlBinF32:
            PutF32(out, attribute.floatValue);
            break;
        default:
            PutU8(out, static_cast<uint8_t>(attribute.intValue));
        }
    }

    static std::string ValueText(const Attribute& attribute)
    {
        char buffer[64] = {};
        switch (attribute.type) {
        case XmlBinText:
            return Escape(Utf8(attribute.text));
        case XmlBinF32:
            // Without a precision, to_chars gives the shortest text that parses back to the same
            // float, such as 0.1 rather than a long row of digits.
            return std::string(
                buffer, std::to_chars(buffer, buffer + sizeof buffer, attribute.floatValue).ptr);
        case XmlBinU8:
            return attribute.intValue != 0 ? "true" : "false";
        default:
            return std::to_string(attribute.intValue);
        }
    }

    // Values stand between double quotes, so an apostrophe can pass unchanged. Going char by char
    // means the & of an inserted entity is not escaped again.
    static std::string Escape(const std::string& text)
    {
        std::string out;
        for (char c : text) {
            out += c == '&'   ? "&amp;"
                   : c == '<' ? "&lt;"
                   : c == '>' ? "&gt;"
                   : c == '"' ? "&quot;"
                              : std::string(1, c);
        }
        return out;
    }

    // Units below U+D800 only, which is all the tests use.
    static std::string Utf8(const std::u16string& units)
    {
        std::string out;
        for (char16_t unit : units) {
            if (unit < 0x80) {
                out.push_back(static_cast<char>(unit));
            } else if (unit < 0x800) {
                // U+0416 takes this branch: 0xC0 | 0x10 is D0 and 0x80 | 0x16 is 96.
                out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
                out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
            } else {
                out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
                out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
            }
        }
        return out;
    }

    std::map<std::string, uint16_t> m_ids; // sorted by name, as the writer saves them
    std::vector<Record> m_records;
    // Indices into m_records of the elements not yet closed, innermost last. Unlike pointers, they
    // stay valid when the vector grows.
    std::vector<size_t> m_open;
};

} // namespace xmlbintest
