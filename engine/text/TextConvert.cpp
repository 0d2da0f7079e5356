/*
 * Converts text between UTF-8, UTF-16 and code page 1251 by way of single code points. The
 * narrow-to-wide path decodes strictly and puts U+FFFD in place of malformed bytes, while the
 * wide-to-narrow path joins surrogate pairs before encoding. Code page 1251 bytes go through a
 * table to UTF-16 and from there, if wanted, to UTF-8. The sequence checks at the end share the
 * lead-byte table with the decoder but are looser than it, so a text they accept can still yield
 * U+FFFD when decoded.
 */
#include "engine/text/TextConvert.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code page 1251, bytes 0x80 to 0xFF. 0x98 has no character there and passes
// through as U+0098, as the system's converter does.
constexpr char16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

bool IsContinuation(unsigned char byte)
{
    // Continuation bytes have 10 as their top two bits, which is the range 0x80 to 0xBF.
    return (byte & 0xC0) == 0x80;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // U+0416, for example, gives 0xC0 | 0x10 = 0xD0 and then 0x80 | 0x16 = 0x96.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t code)
{
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
        return;
    }
    // Subtracting 0x10000 leaves 20 bits, ten for each surrogate. U+1F600 becomes 0xF600, whose
    // upper part 0x3D gives 0xD83D and whose lower part 0x200 gives 0xDE00.
    code -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

// Lead-byte forms of multi-byte sequences: mask, value, sequence length and
// the smallest code point the form may carry.
struct LeadForm {
    unsigned char mask;
    unsigned char value;
    size_t length;
    char32_t minimum;
};

// The forms cover leads 0xC0 to 0xDF, 0xE0 to 0xEF and 0xF0 to 0xF7 without overlap. Stray
// continuation bytes and leads from 0xF8 up match none of them.
constexpr LeadForm kLeadForms[] = {
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

const LeadForm* FindLeadForm(unsigned char lead)
{
    for (const LeadForm& form : kLeadForms) {
        if ((lead & form.mask) == form.value) {
            return &form;
        }
    }
    return nullptr;
}

// Reads length bytes without a bound of its own, so callers first check that the sequence fits
// into what remains.
bool HasContinuations(const unsigned char* bytes, size_t length)
{
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(bytes[i])) {
            return false;
        }
    }
    return true;
}

struct Decoded {
    char32_t code;
    size_t length;
};

// Strict decoding of one scalar value: no overlong forms, no surrogates,
// nothing above U+10FFFF. A malformed start consumes one byte.
Decoded DecodeUtf8(const unsigned char* bytes, size_t remaining)
{
    // At least one byte must remain; the loop in NarrowToWideN ensures it.
    unsigned char lead = bytes[0];
    if (lead < 0x80) {
        return {lead, 1};
    }
    const LeadForm* form = FindLeadForm(lead);
    // The length test has to come before HasContinuations, or a sequence cut off at the end would
    // be read past the buffer.
    if (!form || form->length > remaining || !HasContinuations(bytes, form->length)) {
        return {kReplacement, 1};
    }
    // The inverted mask keeps the payload bits of the lead; each further byte adds six. E2 82 AC
    // gives 0x2, then 0x82, then 0x20AC.
    char32_t code = lead & static_cast<unsigned char>(~form->mask);
    for (size_t i = 1; i < form->length; ++i) {
        code = (code << 6) | (bytes[i] & 0x3F);
    }
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C0 80 decodes to 0, below the minimum 0x80 of its form, and is refused. Only the lead is
    // consumed, so the 80 is tried next and gives a second U+FFFD.
    if (code < form->minimum || surrogate || code > 0x10FFFF) {
        return {kReplacement, 1};
    }
    return {code, form->length};
}

size_t WideLength(const char16_t* text)
{
    size_t length = 0;
    while (text[length] != 0) {
        ++length;
    }
    return length;
}

} // namespace

std::string WideToNarrowN(const char16_t* text, size_t byteCount)
{
    std::string out;
    if (!text) {
        return out;
    }
    // An odd last byte is dropped, since it makes no whole UTF-16 unit.
    size_t count = byteCount / 2;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        char32_t unit = text[i];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of i skips the
            // low half, which would otherwise be taken for an unpaired surrogate.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (high || low) {
            unit = kReplacement;
        }
        AppendUtf8(out, unit);
    }
    return out;
}

std::string WideToNarrow(const char16_t* text)
{
    // WideLength counts UTF-16 units while WideToNarrowN expects bytes, hence the doubling.
    return text ? WideToNarrowN(text, WideLength(text) * 2) : std::string();
}

std::u16string NarrowToWideN(const char* text, size_t byteCount)
{
    std::u16string out;
    if (!text) {
        return out;
    }
    // No sequence yields more units than it has bytes (four bytes give at most two), so this
    // reservation is enough for the whole result.
    out.reserve(byteCount);
    auto bytes = reinterpret_cast<const unsigned char*>(text);
    for (size_t i = 0; i < byteCount;) {
        Decoded decoded = DecodeUtf8(bytes + i, byteCount - i);
        AppendUtf16(out, decoded.code);
        // The decoded length is at least 1 even for malformed input, so the loop always ends.
        i += decoded.length;
    }
    return out;
}

std::u16string NarrowToWide(const char* text)
{
    return text ? NarrowToWideN(text, std::strlen(text)) : std::u16string();
}

std::u16string Cp1251ToWide(const char* bytes, size_t count)
{
    std::u16string out;
    if (!bytes) {
        return out;
    }
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // Plain char may be signed, and a negative value would break both the comparison and the
        // index. Byte 0xC6 has index 0x46 and maps to U+0416.
        auto byte = static_cast<unsigned char>(bytes[i]);
        out += byte < 0x80 ? static_cast<char16_t>(byte) : kCp1251High[byte - 0x80];
    }
    return out;
}

std::string Cp1251ToUtf8(const char* bytes, size_t count)
{
    std::u16string wide = Cp1251ToWide(bytes, count);
    return WideToNarrowN(wide.data(), wide.size() * 2);
}

size_t Utf8SequenceLength(const unsigned char* bytes, size_t remaining)
{
    if (remaining == 0) {
        return 0;
    }
    unsigned char lead = bytes[0];
    if (lead < 0x80) {
        return 1;
    }
    const LeadForm* form = FindLeadForm(lead);
    // The five-byte leads are accepted here only; DecodeUtf8 has no form for them and replaces
    // their bytes with U+FFFD.
    size_t length = form ? form->length : (lead == 0xF8 || lead == 0xF9) ? 5 : 0;
    if (length == 0 || length > remaining || !HasContinuations(bytes, length)) {
        return 0;
    }
    return length;
}

// An empty or pure ASCII text counts as valid. The code page 1251 bytes CF F0 fail, because CF
// asks for a continuation byte and F0 is not one.
bool IsValidUtf8(const char* bytes, size_t length)
{
    auto data = reinterpret_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < length;) {
        size_t step = Utf8SequenceLength(data + i, length - i);
        // A step of 0 must end the loop, as i would no longer advance.
        if (step == 0) {
            return false;
        }
        i += step;
    }
    return true;
}
