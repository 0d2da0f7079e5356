#include "framework/data/XmlDecoder.h"

#include "framework/data/FileStream.h"

namespace {

constexpr char16_t kSignature = 0xFEFF;
constexpr char16_t kSwappedSignature = 0xFFFE;

char16_t Swap(char16_t unit)
{
    return static_cast<char16_t>((unit >> 8) | (unit << 8));
}

} // namespace

void XmlDecoder::SetKind(int32_t kind)
{
    m_kind = kind >= Utf8 && kind <= Utf16BE ? kind : Bytes;
}

void XmlDecoder::Restart()
{
    m_signaturePending = true;
    m_bigEndian = false;
}

XmlDecoder::Result XmlDecoder::Next(FileStream& in, char16_t& unit)
{
    Result result = Decode(in, unit);
    if (result == Result::Unit && m_signaturePending) {
        // A signature counts only as the first unit of the input.
        m_signaturePending = false;
        if (m_kind == Utf8 && unit == kSignature) {
            result = Decode(in, unit);
        } else if (m_kind == Utf16 && (unit == kSignature || unit == kSwappedSignature)) {
            m_bigEndian = unit == kSwappedSignature;
            result = Decode(in, unit);
        }
    }
    return result;
}

XmlDecoder::Result XmlDecoder::Decode(FileStream& in, char16_t& unit)
{
    switch (m_kind) {
    case Utf8:
        return DecodeUtf8(in, unit);
    case Utf16:
    case Utf16LE:
    case Utf16BE:
        return DecodeUtf16(in, unit);
    default:
        if (in.Remaining() < 1) {
            return Result::End;
        }
        // Bytes above 0x7F stand for the units of the same value.
        unit = in.ReadByte();
        return Result::Unit;
    }
}

XmlDecoder::Result XmlDecoder::DecodeUtf8(FileStream& in, char16_t& unit)
{
    static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000, 0x200000};
    if (in.Remaining() < 1) {
        return Result::End;
    }
    const uint8_t lead = in.ReadByte();
    if (lead < 0x80) {
        unit = lead;
        return Result::Unit;
    }
    if (lead < 0xC0 || lead >= 0xFC) {
        return Result::Invalid;
    }
    const int follow = lead >= 0xF8 ? 4 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    uint32_t code = lead & (0x3Fu >> follow);
    for (int i = 0; i < follow; ++i) {
        if (in.Remaining() < 1) {
            return Result::Invalid;
        }
        const uint8_t next = in.ReadByte();
        if ((next & 0xC0) != 0x80) {
            return Result::Invalid;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < kSmallest[follow] || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
        code == 0xFFFF) {
        return Result::Invalid;
    }
    unit = static_cast<char16_t>(code & 0xFFFF);
    return Result::Unit;
}

XmlDecoder::Result XmlDecoder::DecodeUtf16(FileStream& in, char16_t& unit)
{
    if (in.Remaining() < 2) {
        return Result::End;
    }
    const uint8_t low = in.ReadByte();
    const uint8_t high = in.ReadByte();
    unit = static_cast<char16_t>(low | (high << 8));
    if (m_kind == Utf16BE || (m_kind == Utf16 && m_bigEndian)) {
        unit = Swap(unit);
    }
    return Result::Unit;
}
