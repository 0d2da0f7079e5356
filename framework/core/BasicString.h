#pragma once

#include "framework/core/CharClassTable.h"
#include "framework/core/CustomAllocator.h"
#include "framework/core/Handle.h"
#include "framework/core/ObjectTable.h"
#include "framework/core/ProgramError.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

// What String (8-bit) and WString (16-bit) share: a zero-terminated heap
// buffer of exactly length + 1 units, deep copies, no sharing. Derived gives
// the unit order of comparisons (UnitOrder) and the character-table entry of a
// unit (Classify).
//
// A default-constructed or freed string has no buffer and reads as empty; the
// storage handle is for text placed in an object-table block, which nothing
// builds today but which is read and released like the containers' storage.
template <class Derived, class Unit> class BasicString {
public:
    BasicString() = default;
    BasicString(const Unit* text) : BasicString(text, Measure(text)) {}
    BasicString(const Unit* text, int32_t length) : m_data(Allocate(length)), m_length(length)
    {
        CopyUnits(m_data, text, length);
    }
    BasicString(Unit c, int32_t count) : m_data(Allocate(count)), m_length(count)
    {
        for (int32_t i = 0; i < count; ++i) {
            m_data[i] = c;
        }
    }
    BasicString(const BasicString& other) : BasicString(other.Units(), other.m_length) {}
    BasicString(BasicString&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_storage(std::move(other.m_storage)),
          m_length(std::exchange(other.m_length, 0))
    {
    }
    ~BasicString() { FreeBuffer(); }

    BasicString& operator=(const BasicString& other)
    {
        if (this != &other) {
            Unit* copy = Allocate(other.m_length);
            CopyUnits(copy, other.Units(), other.m_length);
            Replace(copy, other.m_length);
        }
        return *this;
    }
    BasicString& operator=(BasicString&& other) noexcept
    {
        if (this != &other) {
            FreeBuffer();
            m_data = std::exchange(other.m_data, nullptr);
            m_storage = std::move(other.m_storage);
            m_length = std::exchange(other.m_length, 0);
        }
        return *this;
    }

    // Releases the buffers; the string reads as empty afterwards.
    void FreeBuffer()
    {
        m_storage.ReleaseBlock();
        CustomAllocator::Free(m_data);
        m_data = nullptr;
        m_length = 0;
    }

    int32_t Length() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    // The units, zero-terminated.
    const Unit* Chars() const { return Units(); }
    // Address of unit i; no bounds check.
    const Unit* CharAt(int32_t i) const { return Units() + i; }
    Unit* CharAt(int32_t i) { return MutableUnits() + i; }
    Unit operator[](int32_t i) const { return Units()[i]; }

    // -1, 0 or 1: the first differing unit decides; a prefix sorts first.
    static int Compare(const Derived& a, const Derived& b)
    {
        const int32_t common = a.m_length < b.m_length ? a.m_length : b.m_length;
        const Unit* x = a.Units();
        const Unit* y = b.Units();
        for (int32_t i = 0; i < common; ++i) {
            const int ux = Derived::UnitOrder(x[i]);
            const int uy = Derived::UnitOrder(y[i]);
            if (ux != uy) {
                return ux < uy ? -1 : 1;
            }
        }
        return a.m_length == b.m_length ? 0 : (a.m_length < b.m_length ? -1 : 1);
    }
    friend bool operator==(const Derived& a, const Derived& b)
    {
        return a.m_length == b.m_length && Compare(a, b) == 0;
    }

    Derived& Append(const BasicString& other)
    {
        const int32_t length = m_length + other.m_length;
        Unit* joined = Allocate(length);
        CopyUnits(joined, Units(), m_length);
        CopyUnits(joined + m_length, other.Units(), other.m_length);
        Replace(joined, length);
        return Self();
    }
    Derived& AppendChar(Unit c)
    {
        Unit* joined = Allocate(m_length + 1);
        CopyUnits(joined, Units(), m_length);
        joined[m_length] = c;
        Replace(joined, m_length + 1);
        return Self();
    }
    friend Derived operator+(const Derived& a, const Derived& b)
    {
        Derived joined(a);
        joined.Append(b);
        return joined;
    }

    // count units from pos; a range outside the text is a programming error.
    Derived Substring(int32_t pos, int32_t count) const
    {
        if (pos < 0 || count < 0 || pos + count > m_length) {
            throw ProgramError("substring outside the text");
        }
        return Derived(Units() + pos, count);
    }
    Derived SubstringFrom(int32_t pos) const { return Substring(pos, m_length - pos); }

    int32_t LastIndexOf(Unit c) const
    {
        const Unit* units = Units();
        for (int32_t i = m_length - 1; i >= 0; --i) {
            if (units[i] == c) {
                return i;
            }
        }
        return -1;
    }
    // First c at or after start; -1 when none or when start is past the text.
    int32_t Find(Unit c, int32_t start) const
    {
        const Unit* units = Units();
        for (int32_t i = start < 0 ? 0 : start; i < m_length; ++i) {
            if (units[i] == c) {
                return i;
            }
        }
        return -1;
    }
    // Case-sensitive; an empty prefix always matches.
    bool StartsWith(const BasicString& prefix) const
    {
        return prefix.m_length <= m_length &&
               std::memcmp(Units(), prefix.Units(),
                           static_cast<std::size_t>(prefix.m_length) * sizeof(Unit)) == 0;
    }

    // Removes count units at pos in place; a negative count removes the units
    // just before pos. A range outside the text is a programming error.
    void Erase(int32_t pos, int32_t count)
    {
        if (count < 0) {
            pos += count;
            count = -count;
        }
        if (pos < 0 || pos + count > m_length) {
            throw ProgramError("erase outside the text");
        }
        if (count == 0) {
            return;
        }
        Unit* units = MutableUnits();
        CopyUnits(units + pos, units + pos + count, m_length - pos - count + 1);
        m_length -= count;
    }
    Derived& InsertAt(int32_t pos, Unit c)
    {
        if (pos < 0 || pos > m_length) {
            throw ProgramError("insert outside the text");
        }
        Unit* joined = Allocate(m_length + 1);
        CopyUnits(joined, Units(), pos);
        joined[pos] = c;
        CopyUnits(joined + pos + 1, Units() + pos, m_length - pos);
        Replace(joined, m_length + 1);
        return Self();
    }

    // A copy without the white space (by the character table) at both ends.
    Derived Trim() const
    {
        const Unit* units = Units();
        int32_t first = 0;
        while (first < m_length && HasClass(units[first], CharClassTable::Space)) {
            ++first;
        }
        int32_t last = m_length - 1;
        while (last > first && HasClass(units[last], CharClassTable::Space)) {
            --last;
        }
        return Derived(units + first, last - first + 1);
    }
    // Units the table classes as upper case take their other case.
    Derived ToLower() const
    {
        return MapUnits([](Unit c, const CharClassEntry& e) {
            return (e.classBits & CharClassTable::Upper) != 0 ? static_cast<Unit>(e.otherCase) : c;
        });
    }
    // Units the table does not class as upper case take their other case (the
    // unit itself for those without one).
    Derived ToUpper() const
    {
        return MapUnits([](Unit c, const CharClassEntry& e) {
            return (e.classBits & CharClassTable::Upper) == 0 ? static_cast<Unit>(e.otherCase) : c;
        });
    }

    // Decimal value: an optional leading '-', then digits by the character
    // table, each adding (unit - '0'); anything else is an error. Empty text and
    // a lone '-' give 0; the value wraps like 32-bit arithmetic.
    int32_t ToInt() const
    {
        const Unit* units = Units();
        const bool negative = m_length > 0 && units[0] == '-';
        uint32_t value = 0;
        for (int32_t i = negative ? 1 : 0; i < m_length; ++i) {
            if (!HasClass(units[i], CharClassTable::Digit)) {
                throw ProgramError("not a decimal number");
            }
            value = value * 10 + static_cast<uint32_t>(static_cast<int32_t>(units[i]) - '0');
        }
        return static_cast<int32_t>(negative ? 0u - value : value);
    }

protected:
    // Decimal text, '-' for negatives, then '0's put in front (before the sign)
    // until the text is minWidth long.
    static Derived FormatInt(int32_t value, int32_t minWidth)
    {
        const bool negative = value < 0;
        uint32_t magnitude =
            negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
        Unit digits[10];
        int32_t count = 0;
        do {
            digits[count++] = static_cast<Unit>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        const int32_t length = count + (negative ? 1 : 0);
        const int32_t zeros = minWidth > length ? minWidth - length : 0;
        Derived text(static_cast<Unit>('0'), zeros + length);
        Unit* out = text.CharAt(zeros);
        if (negative) {
            *out++ = '-';
        }
        while (count > 0) {
            *out++ = digits[--count];
        }
        return text;
    }

    // First position, from 0 up to lastStart, where needle's units match.
    int32_t FindUnits(const BasicString& needle, int32_t lastStart) const
    {
        const std::size_t bytes = static_cast<std::size_t>(needle.m_length) * sizeof(Unit);
        for (int32_t i = 0; i <= lastStart; ++i) {
            if (std::memcmp(Units() + i, needle.Units(), bytes) == 0) {
                return i;
            }
        }
        return -1;
    }

    static bool HasClass(Unit c, uint8_t bits)
    {
        return (Derived::Classify(c).classBits & bits) != 0;
    }

    template <class F> Derived MapUnits(F map) const
    {
        Derived mapped(Units(), m_length);
        Unit* units = mapped.CharAt(0);
        for (int32_t i = 0; i < m_length; ++i) {
            units[i] = map(units[i], Derived::Classify(units[i]));
        }
        return mapped;
    }

    Derived& Self() { return static_cast<Derived&>(*this); }

    static int32_t Measure(const Unit* text)
    {
        int32_t n = 0;
        while (text[n] != 0) {
            ++n;
        }
        return n;
    }
    static Unit* Allocate(int32_t length)
    {
        return static_cast<Unit*>(
            ObjectTable::AllocateBlock((static_cast<std::size_t>(length) + 1) * sizeof(Unit)));
    }
    static void CopyUnits(Unit* to, const Unit* from, int32_t count)
    {
        if (count > 0) {
            std::memmove(to, from, static_cast<std::size_t>(count) * sizeof(Unit));
        }
    }
    // Takes a new zero-terminated buffer of length units in place of the old one.
    void Replace(Unit* buffer, int32_t length)
    {
        FreeBuffer();
        m_data = buffer;
        m_length = length;
    }

    const Unit* Units() const
    {
        static constexpr Unit kEmpty[1] = {0};
        if (m_data != nullptr) {
            return m_data;
        }
        const void* block = m_storage.Get();
        return block != nullptr ? static_cast<const Unit*>(block) : kEmpty;
    }
    Unit* MutableUnits() { return const_cast<Unit*>(Units()); }

private:
    Unit* m_data = nullptr;
    Handle m_storage;
    int32_t m_length = 0;
};
