#include "framework/data/Convert.h"

#include "framework/core/ProgramError.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsCSpace(char16_t c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

// The ASCII run after the leading white space, the first ',' read as '.'.
std::string NumberText(const WString& text)
{
    int32_t i = 0;
    while (i < text.Length() && IsCSpace(text[i])) {
        ++i;
    }
    std::string ascii;
    bool commaSeen = false;
    for (; i < text.Length() && text[i] < 0x80; ++i) {
        char c = static_cast<char>(text[i]);
        if (c == ',' && !commaSeen) {
            c = '.';
            commaSeen = true;
        }
        ascii.push_back(c);
    }
    return ascii;
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "0x" or "0X" and a hexadecimal digit, or a point and one, start a
// hexadecimal number; "0x" alone is the number 0.
bool IsHexNumber(const char* first, const char* last)
{
    if (last - first < 3 || first[0] != '0' || (first[1] != 'x' && first[1] != 'X')) {
        return false;
    }
    return IsHexDigit(first[2]) || (first[2] == '.' && last - first > 3 && IsHexDigit(first[3]));
}

// Whether a number that is out of a double's range is too large (not too
// small): its digits count `weight` units of magnitude each, its exponent
// (after `mark`) one.
bool Overflows(const char* first, const char* last, char mark, long weight)
{
    long magnitude = 0; // digits before the point, or minus the zeros after it
    bool point = false;
    bool significant = false;
    for (const char* p = first; p != last; ++p) {
        if (*p == '.') {
            point = true;
        } else if ((*p | 0x20) == mark) {
            long exponent = 0;
            const char* digits = p + 1 + (p[1] == '+' ? 1 : 0);
            if (std::from_chars(digits, last, exponent).ec != std::errc()) {
                exponent = *digits == '-' ? -1000000 : 1000000;
            }
            return magnitude + exponent > 0;
        } else if (!point) {
            if (significant || *p != '0') {
                significant = true;
                magnitude += weight;
            }
        } else if (!significant) {
            significant = *p != '0';
            magnitude -= significant ? 0 : weight;
        }
    }
    return magnitude > 0;
}

WString Widen(const char* text, size_t length)
{
    WString wide(char16_t(0), static_cast<int32_t>(length));
    for (size_t i = 0; i < length; ++i) {
        *wide.CharAt(static_cast<int32_t>(i)) = static_cast<unsigned char>(text[i]);
    }
    return wide;
}

// Splits "x;y" and reads both parts, trimmed, with read.
template <class Point, class Read> Point ReadPoint(const WString& text, Read read)
{
    const int32_t separator = text.Find(u';', 0);
    if (separator < 0) {
        return Point{read(text.Trim()), 0};
    }
    return Point{read(text.Mid(0, separator).Trim()),
                 read(text.SubstringFrom(separator + 1).Trim())};
}

} // namespace

namespace Convert {

String ToString(const WString& text)
{
    return WStringToString(text);
}

bool ToBool(const WString& text)
{
    const WString word = text.ToLower();
    if (word == WString(u"false") || word == WString(u"0")) {
        return false;
    }
    if (word == WString(u"true") || word == WString(u"1")) {
        return true;
    }
    throw ProgramError("not a truth value");
}

double ToFloat(const WString& text)
{
    const std::string ascii = NumberText(text);
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '-' || *first == '+')) {
        ++first;
    }
    if (first == last || *first == '-' || *first == '+') {
        return 0.0;
    }
    const bool hex = IsHexNumber(first, last);
    if (hex) {
        first += 2;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(
        first, last, value, hex ? std::chars_format::hex : std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        value = Overflows(first, end, hex ? 'p' : 'e', hex ? 4 : 1) ? HUGE_VAL : 0.0;
    } else if (error != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

WString FloatToString(float value)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::fixed, 7);
    size_t length = static_cast<size_t>(result.ptr - buffer);
    while (length > 0 && buffer[length - 1] == '0') {
        --length;
    }
    if (length > 0 && buffer[length - 1] == '.') {
        --length;
    }
    return Widen(buffer, length);
}

IntPoint ToIntPoint(const WString& text)
{
    return ReadPoint<IntPoint>(text, [](const WString& part) { return WStringToInt(part); });
}

FloatPoint ToFloatPoint(const WString& text)
{
    return ReadPoint<FloatPoint>(
        text, [](const WString& part) { return static_cast<float>(ToFloat(part)); });
}

} // namespace Convert
