#pragma once

#include "framework/core/Array.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"

#include <cstdint>
#include <string>

// The value types of XmlBin attributes, as stored in the binary form.
enum XmlBinType : int32_t {
    XmlBinText = 0, // 16-bit units up to a 0 unit
    XmlBinU16 = 1,  // unsigned 16-bit
    XmlBinI32 = 2,  // signed 32-bit
    XmlBinF32 = 3,  // IEEE single
    XmlBinI16 = 4,  // signed 16-bit
    XmlBinU8 = 5,   // unsigned 8-bit; bools are 0 or 1
};

// One attribute of the current XmlBin element, as XmlBinReader::GetAttribute
// hands it out. A getter used on a type it does not accept throws
// ProgramError, which the data loaders catch.
class XmlBinAttribute {
public:
    // Text: digits with an optional leading '-'; integer types as they are.
    int32_t GetInt() const;
    // Text through Convert::ToFloat; integer types converted; the float.
    float GetFloat() const;
    // Text through Convert::ToBool; the 8-bit type as value != 0.
    bool GetBool() const;
    // Text only.
    WString GetString() const;
    // The name-table entry of the name id.
    String GetName() const;
    // The value as the file holds it, for messages: a text in quotes (UTF-8),
    // a number as written.
    std::string ValueText() const;

    int32_t intValue = 0; // types u16, i32, i16, u8
    float floatValue = 0.0f;
    // The units of a text, held by the reader.
    const char16_t* text = u"";
    int32_t textLength = 0;
    const Array<String>* names = nullptr;
    int32_t nameId = -1;
    int32_t type = XmlBinText;
};
