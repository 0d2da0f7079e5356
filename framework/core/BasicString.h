#pragma once

#include "framework/core/CustomAllocator.h"
#include "framework/core/Handle.h"
#include "framework/core/ObjectTable.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

// What String (8-bit) and WString (16-bit) share: a zero-terminated heap
// buffer of exactly length + 1 units, deep copies, no sharing. Derived gives
// the unit order of comparisons (UnitOrder).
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

protected:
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
