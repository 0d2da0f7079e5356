/*
 * Keeps a document as a flat list of start and end records and renders it in two ways: Binary
 * replays the records through XmlBinWriter, while Xml builds the text itself with a stack of open
 * names. Start and End append records and return the document, so calls can be chained. Text, Int,
 * Float and their like make the attributes, whose type later picks the writer call or the text
 * format. HandMade and StartRecord build bytes directly from the Put functions, which allows
 * documents that do not hold together.
 */
#pragma once

// Documents for the XmlBin tests and benchmarks: one description given both
// as the game's writer saves it and as XML text, plus field writers for
// binary documents made by hand.

#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "framework/data/XmlBinAttribute.h"
#include "framework/data/XmlBinWriter.h"

namespace xmlbintest {

inline void PutU8(std::string& out, uint8_t value)
{
    out.push_back(static_cast<char>(value));
}

// Low byte first whatever the byte order of the host: 0x1234 goes out as 34 12.
inline void PutU16(std::string& out, uint16_t value)
{
    PutU8(out, static_cast<uint8_t>(value));
    PutU8(out, static_cast<uint8_t>(value >> 8));
}

// Low half first, so 2 becomes 02 00 00 00. The bits are shifted as an unsigned value, which keeps
// negative numbers well defined: -1 becomes FF FF FF FF.
inline void PutI32(std::string& out, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    PutU16(out, static_cast<uint16_t>(bits));
    PutU16(out, static_cast<uint16_t>(bits >> 16));
}

// The units and a 0 unit.
inline void PutUnits(std::string& out, const std::u16string& units)
{
    // No length is written, so a 0 unit inside the string would look like its end.
    for (char16_t unit : units) {
        PutU16(out, unit);
    }
    PutU16(out, 0);
}

// The bytes of the file the writer saves.
inline std::string SavedBytes(XmlBinWriter& writer)
{
    // One counter serves the whole process. Together with the process id it gives each call its
    // own file name, so test programs running side by side do not overwrite each other's files.
    static std::atomic<int> counter{0};
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("xmlbin-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".bin");
    writer.SaveToPath(String(file.c_str()));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(file);
    return bytes;
}

// The type says which value counts: text for XmlBinText, floatValue for XmlBinF32 and intValue for
// the others, with booleans held as 0 or 1. The functions below fill the fields by position, so
// their order matters.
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
    // The 0 takes the place of intValue, so that the value lands in floatValue.
    return {std::move(name), XmlBinF32, {}, 0, value};
}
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

// "BIN", the names of the list with ids 0, 1, ..., then the records as given.
inline std::string HandMade(const std::vector<std::u16string>& names, int32_t recordCount,
                            const std::string& records)
{
    std::string bytes = "BIN";
    PutI32(bytes, static_cast<int32_t>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        PutUnits(bytes, names[i]);
        PutU16(bytes, static_cast<uint16_t>(i));
    }
    // Written as given and not worked out from the records, so a test can make the two disagree.
    PutI32(bytes, recordCount);
    return bytes + records;
}

// The name id, a 0 byte where an end record has 1, and the number of attributes: id 5 with 2
// attributes is 05 00 00 02. The caller has to append the attributes themselves.
inline std::string StartRecord(uint16_t id, uint8_t attributes)
{
    std::string bytes;
    PutU16(bytes, id);
    PutU8(bytes, 0);
    PutU8(bytes, attributes);
    return bytes;
}

// A document described once: Binary() is what the game's writer saves of it,
// Xml() the same as text.
class TestDocument {
public:
    TestDocument& Start(const std::string& name, std::vector<Attribute> attributes = {})
    {
        m_records.push_back({name, false, std::move(attributes)});
        return *this;
    }
    TestDocument& End()
    {
        // An end record has no name; Xml takes it from its stack and the writer needs none.
        m_records.push_back({"", true, {}});
        return *this;
    }

    std::string Binary() const
    {
        XmlBinWriter writer("document.bin");
        for (const Record& record : m_records) {
            if (record.end) {
                writer.EndElement();
                continue;
            }
            writer.StartElement(record.name.c_str());
            for (const Attribute& attribute : record.attributes) {
                Write(writer, attribute);
            }
        }
        return SavedBytes(writer);
    }

    // UTF-8 with a declaration; elements without children in the short form.
    std::string Xml() const
    {
        std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        // Names of the elements still open, the innermost last. An end record takes the last one,
        // so each End needs a Start before it, and a Start without an End would leave the text
        // unclosed.
        std::vector<std::string> open;
        for (size_t i = 0; i < m_records.size(); ++i) {
            const Record& record = m_records[i];
            if (record.end) {
                out += "</" + open.back() + ">\n";
                open.pop_back();
                continue;
            }
            out += "<" + record.name;
            for (const Attribute& attribute : record.attributes) {
                out += " " + attribute.name + "=\"" + ValueText(attribute) + "\"";
            }
            // An end record right after the start means there is nothing inside. The bound check
            // comes first, because a start may be the last record.
            const bool empty = i + 1 < m_records.size() && m_records[i + 1].end;
            out += empty ? "/>\n" : ">\n";
            if (empty) {
                // The "/>" has already closed the element, so its end record is passed over.
                // Otherwise the next round would take a name from the stack that was never put
                // there.
                ++i;
            } else {
                open.push_back(record.name);
            }
        }
        return out;
    }

private:
    struct Record {
        std::string name;
        bool end;
        std::vector<Attribute> attributes;
    };

    static void Write(XmlBinWriter& writer, const Attribute& attribute)
    {
        const String name(attribute.name.c_str());
        switch (attribute.type) {
        case XmlBinText:
            writer.WriteAttribute(
                name, WString(attribute.text.data(), static_cast<int32_t>(attribute.text.size())));
            break;
        case XmlBinI32:
            writer.WriteInt(name, attribute.intValue);
            break;
        case XmlBinF32:
            writer.WriteFloat(name, attribute.floatValue);
            break;
        case XmlBinU8:
            writer.WriteBool(name, attribute.intValue != 0);
            break;
        // XmlBinU16 and XmlBinI16 come here; the type goes along so that the number is stored in
        // that width.
        default:
            writer.WriteInteger(name, static_cast<XmlBinType>(attribute.type), attribute.intValue);
        }
    }

    static std::string ValueText(const Attribute& attribute)
    {
        char buffer[64] = {};
        switch (attribute.type) {
        case XmlBinText:
            return Escape(Utf8(attribute.text));
        case XmlBinF32:
            // to_chars gives the shortest digits that read back as the same float and ignores the
            // locale: -12.7f becomes "-12.7". It writes no closing 0, so the returned pointer
            // marks the end of the text.
            return std::string(
                buffer, std::to_chars(buffer, buffer + sizeof buffer, attribute.floatValue).ptr);
        case XmlBinU8:
            return attribute.intValue != 0 ? "true" : "false";
        default:
            return std::to_string(attribute.intValue);
        }
    }

    static std::string Escape(const std::string& text)
    {
        std::string out;
        // Going through the source one character at a time keeps the "&" of an entity just added
        // from being escaped again. Apostrophes can stay, because Xml puts values in double
        // quotes.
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
            // One byte below 0x80, two below 0x800, otherwise three: U+00E8 becomes C3 A8 and
            // U+20AC becomes E2 82 AC.
            if (unit < 0x80) {
                out.push_back(static_cast<char>(unit));
            } else if (unit < 0x800) {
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

    std::vector<Record> m_records;
};

} // namespace xmlbintest
