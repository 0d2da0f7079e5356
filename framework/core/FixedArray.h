#pragma once

#include "framework/core/ArrayStorage.h"

#include <cstdint>

// An array sized once by its owner: no capacity, no growth.
template <class T> class FixedArray : public ArrayStorage<T> {
    using Base = ArrayStorage<T>;

public:
    FixedArray() = default;
    ~FixedArray() { Clear(); }

    T& At(int32_t i)
    {
        Base::CheckIndex(i, m_count);
        return Base::Elements()[i];
    }
    const T& At(int32_t i) const
    {
        Base::CheckIndex(i, m_count);
        return Base::Elements()[i];
    }
    T& ElementAt(int32_t i) { return Base::Elements()[i]; }
    const T& ElementAt(int32_t i) const { return Base::Elements()[i]; }

    // Destroys every element and frees the storage; count 0.
    void Clear()
    {
        const int32_t count = m_count;
        m_count = 0;
        Base::DestroyElements(count);
    }
    // Fresh zero-filled storage of n slots, old elements left alone; the count
    // is the caller's to set.
    void AllocateZeroed(int32_t n) { Base::ReplaceSlots(Base::AllocateSlots(n)); }
    // Clear, then n zero-filled elements.
    void Resize(int32_t n)
    {
        Clear();
        AllocateZeroed(n);
        m_count = n;
    }
    void SetCount(int32_t count) { m_count = count; }
    int32_t Count() const { return m_count; }

    T* begin() { return Base::Elements(); }
    T* end() { return Base::Elements() + m_count; }
    const T* begin() const { return Base::Elements(); }
    const T* end() const { return Base::Elements() + m_count; }

private:
    int32_t m_count = 0;
};

using HandleArray = FixedArray<Handle>;
