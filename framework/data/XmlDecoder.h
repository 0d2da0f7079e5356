#pragma once

#include <cstddef>
#include <cstdint>

// Turns the bytes of an XML text into 16-bit units, a run at a time.
class XmlDecoder {
public:
    enum Kind : int32_t { Bytes = 0, Utf8 = 1, Utf16 = 2, Utf16LE = 3, Utf16BE = 4 };
    // Why a run ended before it was full: the bytes ran out (or held only
    // part of a unit), or an invalid sequence came.
    enum class Stop { None, End, Invalid };
    struct Run {
        size_t units;
        size_t bytes;
        Stop stop;
    };

    // Any value but Utf8 to Utf16BE selects the 8-bit decoder.
    void SetKind(int32_t kind);
    int32_t Kind() const { return m_kind; }
    // A new input: a byte-order signature may come first; little-endian.
    void Restart();
    // Up to maxUnits units of the bytes into out.
    Run Decode(const uint8_t* bytes, size_t size, char16_t* out, size_t maxUnits);

private:
    Run DecodeRun(const uint8_t* bytes, size_t size, char16_t* out, size_t maxUnits) const;
    Run DecodeUtf8(const uint8_t* bytes, size_t size, char16_t* out, size_t maxUnits) const;
    Run DecodeUtf16(const uint8_t* bytes, size_t size, char16_t* out, size_t maxUnits) const;

    int32_t m_kind = Bytes;
    bool m_signaturePending = true;
    bool m_bigEndian = false;
};
