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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number starts here: a digit, or a point and one. Words such as
// "inf" and "nan" and hexadecimal forms are no number.
bool StartsDecimal(const char* first, const char* last)
{
    return first != last &&
           (IsDigit(*first) || (*first == '.' && last - first > 1 && IsDigit(first[1])));
}

// Whether a number that is out of a double's range is too large (not too
// small): each digit before the point counts one unit of magnitude, each zero
// right after it minus one, and the exponent its value.
bool Overflows(const char* first, const char* last)
{
    long magnitude = 0;
    bool point = false;
    bool significant = false;
    for (const char* p = first; p != last; ++p) {
        if (*p == '.') {
            point = true;
        } else if ((*p | 0x20) == 'e') {
            long exponent = 0;
            const char* digits = p + 1 + (p[1] == '+' ? 1 : 0);
            if (std::from_chars(digits, last, exponent).ec != std::errc()) {
                exponent = *digits == '-' ? -1000000 : 1000000;
            }
            return magnitude + exponent > 0;
        } else if (!point) {
            if (significant || *p != '0') {
                significant = true;
                ++magnitude;
            }
        } else if (!significant) {
            significant = *p != '0';
            magnitude -= significant ? 0 : 1;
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
    if (!StartsDecimal(first, last)) {
        return 0.0;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        value = Overflows(first, end) ? HUGE_VAL : 0.0;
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
