#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace xmltext {

// Units of the parser's buffer: where they start, how many, and whether they
// hold a '&'. Eight bytes, so that a span passes and copies whole in one
// register.
struct Span {
    uint32_t start = 0;

    // Built as one word, stored at once: stored field by field, the flag
    // apart, it could not be read back whole until written out, which the next
    // step that reads it would wait for.
    static constexpr Span Of(size_t start, size_t length, bool entities)
    {
        return std::bit_cast<Span>(static_cast<uint64_t>(start) |
                                   static_cast<uint64_t>(length) << 32 |
                                   static_cast<uint64_t>(entities) << 63);
    }

    constexpr uint32_t Length() const { return m_word & ~kEntities; }
    constexpr bool Entities() const { return (m_word & kEntities) != 0; }
    // By so many units more, or fewer when negative; the flag stays.
    constexpr void Grow(int64_t units) { m_word += static_cast<uint32_t>(units); }
    constexpr void SetLength(size_t length)
    {
        m_word = (m_word & kEntities) | static_cast<uint32_t>(length);
    }
    constexpr void MarkEntities(bool entities) { m_word |= entities ? kEntities : 0; }

private:
    static constexpr uint32_t kEntities = 1u << 31;
    // The length below the top bit, the flag in it.
    uint32_t m_word = 0;
};

// The word's halves lie where Of puts them on this platform.
static_assert(sizeof(Span) == sizeof(uint64_t));
static_assert(Span::Of(7, 0x7fffffff, true).start == 7 &&
              Span::Of(7, 0x7fffffff, true).Length() == 0x7fffffff &&
              Span::Of(7, 0x7fffffff, true).Entities() && !Span::Of(7, 5, false).Entities());

} // namespace xmltext
