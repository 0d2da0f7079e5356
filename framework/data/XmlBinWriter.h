#pragma once

#include "framework/core/Array.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/XmlBinAttribute.h"

#include <cstdint>
#include <string>
#include <vector>

class XmlBinSaveBuffer;

// Builds one XmlBin document in memory and saves it in the binary form that
// XmlBinReader reads back with the same names, ids, types and values. Names
// are lower-cased; ids count from 0 in the order names are first used.
//
// An attribute goes to the record appended last: write an element's
// attributes right after StartElement, before any child starts.
class XmlBinWriter {
public:
    // The path of the file, relative to the user data folder.
    explicit XmlBinWriter(const String& path) : m_path(path) {}

    void StartElement(const String& name);
    // ProgramError when no element is open.
    void EndElement();

    // Each is a ProgramError before the first element, and beyond the limits
    // of the binary form (255 attributes on one element, 65,536 names).
    void WriteAttribute(const String& name, const WString& value);
    void WriteInt(const String& name, int32_t value);
    void WriteFloat(const String& name, float value);
    void WriteBool(const String& name, bool value);
    // For the data tools: any integer type (u16, i32, i16, u8) with a value
    // that fits it; anything else is a ProgramError.
    void WriteInteger(const String& name, XmlBinType type, int32_t value);

    // Replaces the file in the user data folder as a whole. A save that fails
    // is logged and leaves the previous file as it was; false then.
    bool Save() const;
    // The same to a file named by its own path (absolute, or relative to the
    // current folder).
    bool SaveToPath(const String& path) const;
    // The bytes a save writes.
    std::string Bytes() const;

    int32_t GetNameId(const String& name);

private:
    struct Attribute {
        int32_t intValue = 0;
        float floatValue = 0.0f;
        WString text;
        int32_t nameId = 0;
        int32_t type = XmlBinText;
    };
    struct Record {
        int32_t nameId = 0;
        uint8_t endFlag = 0;
        std::vector<Attribute> attributes;
    };

    Attribute& AddAttribute(const String& name, int32_t type);
    void WriteDocument(XmlBinSaveBuffer& out) const;
    static void WriteValue(XmlBinSaveBuffer& out, const Attribute& attribute);

    String m_path;
    Map<String, int32_t> m_names;
    // Documents of thousands of elements are built in one go, so the records
    // grow by doubling rather than by the fixed step of the game's arrays.
    std::vector<Record> m_records;
    Array<int32_t> m_open; // name ids of the elements started and not ended
};
