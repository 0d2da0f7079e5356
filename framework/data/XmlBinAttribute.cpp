/*
 * Converts an attribute's stored value to the type a caller asks for. GetInt, GetFloat and GetBool
 * parse a text anew on each call, take the number types that fit and end in WrongType for the
 * rest, while ValueText has no type it refuses.
 */
#include "framework/data/XmlBinAttribute.h"

#include "engine/text/TextConvert.h"
#include "framework/core/ProgramError.h"
#include "framework/data/Convert.h"

#include <cstdio>

namespace {

[[noreturn]] void WrongType()
{
    throw ProgramError("XmlBin attribute read as a type it does not hold");
}

// The 8-bit type is left out, so GetInt and GetFloat throw on it, as GetBool does on these three.
bool IsInteger(int32_t type)
{
    return type == XmlBinU16 || type == XmlBinI32 || type == XmlBinI16;
}

} // namespace

int32_t XmlBinAttribute::GetInt() const
{
    if (type == XmlBinText) {
        return WStringToInt(GetString());
    }
    if (IsInteger(type)) {
        return intValue;
    }
    WrongType();
}

float XmlBinAttribute::GetFloat() const
{
    if (type == XmlBinText) {
        return static_cast<float>(Convert::ToFloat(GetString()));
    }
    if (IsInteger(type)) {
        return static_cast<float>(intValue);
    }
    if (type == XmlBinF32) {
        return floatValue;
    }
    WrongType();
}

bool XmlBinAttribute::GetBool() const
{
    if (type == XmlBinText) {
        return Convert::ToBool(GetString());
    }
    if (type == XmlBinU8) {
        return intValue != 0;
    }
    WrongType();
}

WString XmlBinAttribute::GetString() const
{
    if (type == XmlBinText) {
        return WString(text, textLength);
    }
    WrongType();
}

String XmlBinAttribute::GetName() const
{
    // Loading keeps ids beyond the table, so the range is checked here: with 10 names, id 10
    // throws.
    if (names == nullptr || nameId < 0 || nameId >= names->Count()) {
        throw ProgramError("XmlBin attribute name id outside the name table");
    }
    return names->At(nameId);
}

std::string XmlBinAttribute::ValueText() const
{
    if (type == XmlBinText) {
        // The length goes in as bytes, not units: 5 units give 10.
        return '"' + WideToNarrowN(text, static_cast<size_t>(textLength) * sizeof(char16_t)) + '"';
    }
    if (type == XmlBinF32) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", static_cast<double>(floatValue));
        return number;
    }
    return std::to_string(intValue);
}
