/*
 * Turns input bytes into 16-bit units in the caller's buffer, by the kind chosen with SetKind.
 * Decode deals with a leading signature, then DecodeRun picks the decoder for the rest. The result
 * gives the units written, the bytes used and the reason for stopping, so a caller can go on from
 * the first unused byte. The pending signature and the byte order found carry over between calls,
 * so Restart must precede a new input.
 */
#include "framework/data/XmlDecoder.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char16_t kSignature = 0xFEFF;
constexpr char16_t kSwappedSignature = 0xFFFE;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

char16_t Swap(char16_t unit)
{
    return static_cast<char16_t>((unit >> 8) | (unit << 8));
}

// One UTF-8 sequence at bytes, whose first byte is not ASCII: its unit and
// its length, or 0 when it is invalid (also when it is cut off).
size_t Utf8Sequence(const uint8_t* bytes, size_t size, char16_t& unit)
{
    // Indexed by the number of following bytes; a code below its entry was written longer than
    // needed and is refused. C0 80 gives code 0 with one following byte, below 0x80, so it is
    // invalid.
    static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000, 0x200000};
    const uint8_t lead = bytes[0];
    if (lead < 0xC0 || lead >= 0xFC) {
        return 0;
    }
    const size_t follow = lead >= 0xF8 ? 4 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (size <= follow) {
        return 0;
    }
    // The mask drops the length bits of the lead. For E2 82 AC it is 0x0F: the code goes 0x2,
    // 0x82, 0x20AC.
    uint32_t code = lead & (0x3Fu >> follow);
    for (size_t i = 1; i <= follow; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (bytes[i] & 0x3Fu);
    }
    if (code < kSmallest[follow] || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
        code == 0xFFFF) {
        return 0;
    }
    // Code points above U+FFFF keep their low 16 bits.
    unit = static_cast<char16_t>(code & 0xFFFF);
    return follow + 1;
}

#if defined(__SSE2__)
// Sixteen ASCII bytes as sixteen units.
inline void Widen(__m128i bytes, char16_t* out)
{
    auto* to = reinterpret_cast<__m128i*>(out);
    // Interleaving with zeros gives each byte a zero high half, which is the unit of the same
    // value.
    _mm_storeu_si128(to, _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    _mm_storeu_si128(to + 1, _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
}
#endif

} // namespace

void XmlDecoder::SetKind(int32_t kind)
{
    // The range test relies on the enumerators from Utf8 to Utf16BE being consecutive; any other
    // value means Bytes.
    m_kind = kind >= Utf8 && kind <= Utf16BE ? kind : Bytes;
}

void XmlDecoder::Restart()
{
    m_signaturePending = true;
    m_bigEndian = false;
}

XmlDecoder::Run XmlDecoder::Decode(const uint8_t* bytes, size_t size, char16_t* out,
                                   size_t maxUnits)
{
    Run head{0, 0, Stop::None};
    if (m_signaturePending && maxUnits > 0) {
        // A signature counts only as the first unit of the input.
        char16_t first = 0;
        // Decoded into a local, so that a signature never reaches the caller's buffer. If no unit
        // comes out, the signature stays pending for the next call.
        head = DecodeRun(bytes, size, &first, 1);
        if (head.units == 0) {
            return head;
        }
        m_signaturePending = false;
        const bool utf16Signature =
            m_kind == Utf16 && (first == kSignature || first == kSwappedSignature);
        if (utf16Signature) {
            // After Restart the first unit is read low byte first, so the bytes FE FF arrive as
            // 0xFFFE and switch the rest to big-endian. The kinds with a fixed order skip this and
            // keep the unit as content.
            m_bigEndian = first == kSwappedSignature;
        }
        if (utf16Signature || (m_kind == Utf8 && first == kSignature)) {
            // Only the unit is dropped; its bytes still count as used, so the rest starts after
            // the signature with all the room free.
            head.units = 0;
        } else {
            out[0] = first;
        }
    }
    const Run rest =
        DecodeRun(bytes + head.bytes, size - head.bytes, out + head.units, maxUnits - head.units);
    return Run{head.units + rest.units, head.bytes + rest.bytes, rest.stop};
}

XmlDecoder::Run XmlDecoder::DecodeRun(const uint8_t* bytes, size_t size, char16_t* out,
                                      size_t maxUnits) const
{
    switch (m_kind) {
    case Utf8:
        return DecodeUtf8(bytes, size, out, maxUnits);
    case Utf16:
    case Utf16LE:
    case Utf16BE:
        return DecodeUtf16(bytes, size, out, maxUnits);
    default: {
        // Bytes above 0x7F stand for the units of the same value.
        const size_t units = std::min(size, maxUnits);
        std::copy(bytes, bytes + units, out);
        // End needs room left over: input that exactly fills the buffer stops with None.
        return Run{units, units, units < maxUnits ? Stop::End : Stop::None};
    }
    }
}

XmlDecoder::Run XmlDecoder::DecodeUtf8(const uint8_t* bytes, size_t size, char16_t* out,
                                       size_t maxUnits) const
{
    size_t at = 0;
    size_t units = 0;
    while (units < maxUnits) {
        // ASCII comes thirty-two, sixteen or eight bytes at a time.
#if defined(__SSE2__)
        while (size - at >= 32 && maxUnits - units >= 32) {
            const auto* from = reinterpret_cast<const __m128i*>(bytes + at);
            const __m128i low = _mm_loadu_si128(from);
            const __m128i high = _mm_loadu_si128(from + 1);
            // One non-ASCII byte leaves the whole block to the narrower loops, which still take
            // the ASCII before it in smaller steps.
            if (_mm_movemask_epi8(_mm_or_si128(low, high)) != 0) {
                break;
            }
            Widen(low, out + units);
            Widen(high, out + units + 16);
            at += 32;
            units += 32;
        }
        while (size - at >= 16 && maxUnits - units >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
            if (_mm_movemask_epi8(v) != 0) {
                break;
            }
            Widen(v, out + units);
            at += 16;
            units += 16;
        }
#endif
        uint64_t word = 0;
        while (size - at >= 8 && maxUnits - units >= 8 &&
               (std::memcpy(&word, bytes + at, sizeof word), (word & kHighBits) == 0)) {
            std::copy(bytes + at, bytes + at + 8, out + units);
            at += 8;
            units += 8;
        }
        // Must precede the read of bytes[at] below, which would otherwise go past the input.
        if (at == size) {
            return Run{units, at, Stop::End};
        }
        if (units == maxUnits) {
            break;
        }
        if (bytes[at] < 0x80) {
            out[units++] = bytes[at++];
            continue;
        }
        const size_t length = Utf8Sequence(bytes + at, size - at, out[units]);
        if (length == 0) {
            // The count stops at the lead byte of the bad sequence. One cut off by the end of the
            // input ends here too, so a caller must not split a sequence between calls.
            return Run{units, at, Stop::Invalid};
        }
        at += length;
        ++units;
    }
    return Run{units, at, Stop::None};
}

XmlDecoder::Run XmlDecoder::DecodeUtf16(const uint8_t* bytes, size_t size, char16_t* out,
                                        size_t maxUnits) const
{
    // A unit that cannot be completed ends the input.
    const size_t units = std::min(size / 2, maxUnits);
    const bool swap = m_kind == Utf16BE || (m_kind == Utf16 && m_bigEndian);
    for (size_t i = 0; i < units; ++i) {
        const auto unit = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        out[i] = swap ? Swap(unit) : unit;
    }
    // Five bytes with room for ten units give two units, four bytes used and End; the odd byte
    // stays uncounted.
    return Run{units, 2 * units, units < maxUnits ? Stop::End : Stop::None};
}
