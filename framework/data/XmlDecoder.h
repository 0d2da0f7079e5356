#pragma once

#include <cstdint>

class FileStream;

// Turns the bytes of an XML text into 16-bit units, one per call.
class XmlDecoder {
public:
    enum Kind : int32_t { Bytes = 0, Utf8 = 1, Utf16 = 2, Utf16LE = 3, Utf16BE = 4 };
    enum class Result { Unit, End, Invalid };

    // Any value but Utf8 to Utf16BE selects the 8-bit decoder.
    void SetKind(int32_t kind);
    // A new input: a byte-order signature may come first; little-endian.
    void Restart();
    Result Next(FileStream& in, char16_t& unit);

private:
    Result Decode(FileStream& in, char16_t& unit);
    Result DecodeUtf8(FileStream& in, char16_t& unit);
    Result DecodeUtf16(FileStream& in, char16_t& unit);

    int32_t m_kind = Bytes;
    bool m_signaturePending = true;
    bool m_bigEndian = false;
};
