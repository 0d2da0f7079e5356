#pragma once

#include "framework/core/ArrayStorage.h"
#include "framework/core/Relocate.h"

#include <cstdint>
#include <memory>
#include <new>
#include <utility>

// The game's growable array: storage grows by a fixed step (16 unless set),
// never shrinks except by Clear, and elements move as bytes (Relocate.h).
template <class T> class Array : public ArrayStorage<T> {
    using Base = ArrayStorage<T>;

public:
    Array() = default;
    Array(const Array& other) : Base() { CopyElements(other); }
    Array(Array&& other) noexcept : Base() { Swap(other); }
    ~Array() { Clear(); }

    Array& operator=(const Array& other)
    {
        if (this != &other) {
            Array copy(other);
            Swap(copy);
        }
        return *this;
    }
    Array& operator=(Array&& other) noexcept
    {
        if (this != &other) {
            Array taken(std::move(other));
            Swap(taken);
        }
        return *this;
    }

    // Checked access: an index outside 0..Count()-1 is a programming error.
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

    // 0 <= i <= Count() is the caller's duty.
    T& InsertAt(int32_t i, const T& value)
    {
        // Copy first: value may be an element of this very array.
        alignas(T) unsigned char buffer[sizeof(T)];
        T* copy = ::new (static_cast<void*>(buffer)) T(value);
        if (m_capacity < m_count + 1) {
            try {
                Grow();
            } catch (...) {
                std::destroy_at(copy);
                throw;
            }
        }
        T* elements = Base::Elements();
        relocate::Move(elements + i + 1, elements + i, m_count - i);
        relocate::Move(elements + i, copy, 1);
        ++m_count;
        return elements[i];
    }
    T& Add(const T& value) { return InsertAt(m_count, value); }

    // 0 <= i < Count() is the caller's duty. The element leaves the array before
    // it is destroyed, so whatever its destruction runs sees a consistent array.
    void RemoveAt(int32_t i)
    {
        alignas(T) unsigned char buffer[sizeof(T)];
        T* removed = reinterpret_cast<T*>(buffer);
        T* elements = Base::Elements();
        relocate::Move(removed, elements + i, 1);
        relocate::Move(elements + i, elements + i + 1, m_count - i - 1);
        relocate::Zero(elements + m_count - 1, 1);
        --m_count;
        std::destroy_at(removed);
    }

    int32_t IndexOf(const T& value) const
    {
        for (int32_t i = 0; i < m_count; ++i) {
            if (Base::Elements()[i] == value) {
                return i;
            }
        }
        return -1;
    }

    // Destroys every element in index order, frees the storage; count and
    // capacity become 0, the growth step stays.
    void Clear()
    {
        const int32_t count = m_count;
        m_count = 0;
        m_capacity = 0;
        Base::DestroyElements(count);
    }

    // Replaces the contents with copies of other's elements.
    void CopyFrom(const Array& other) { *this = other; }

    // Fresh zero-filled storage of n slots; the count is the caller's to set.
    void AllocateZeroed(int32_t n)
    {
        Base::ReplaceSlots(Base::AllocateSlots(n));
        m_capacity = n;
    }
    // Elements placed by the owner in an object-table block of capacity slots.
    void AdoptStorage(Handle block, int32_t capacity)
    {
        Base::AdoptBlock(std::move(block));
        m_capacity = capacity;
    }
    // For zero-filled slots that already read as valid elements.
    void SetCount(int32_t count) { m_count = count; }

    int32_t Count() const { return m_count; }
    int32_t Capacity() const { return m_capacity; }
    uint8_t GrowBy() const { return m_growBy; }
    void SetGrowBy(uint8_t step) { m_growBy = step; }

    T* begin() { return Base::Elements(); }
    T* end() { return Base::Elements() + m_count; }
    const T* begin() const { return Base::Elements(); }
    const T* end() const { return Base::Elements() + m_count; }

private:
    void Grow()
    {
        if (m_growBy == 0) {
            throw ProgramError("array without a growth step is full");
        }
        const int32_t capacity = m_capacity + m_growBy;
        T* grown = Base::AllocateSlots(capacity);
        relocate::Move(grown, Base::Elements(), m_count);
        Base::ReplaceSlots(grown);
        m_capacity = capacity;
    }

    void CopyElements(const Array& other)
    {
        m_growBy = other.m_growBy;
        if (other.m_capacity == 0) {
            return;
        }
        T* copies = Base::AllocateSlots(other.m_capacity);
        int32_t made = 0;
        try {
            for (; made < other.m_count; ++made) {
                ::new (static_cast<void*>(copies + made)) T(other.At(made));
            }
        } catch (...) {
            std::destroy(copies, copies + made);
            CustomAllocator::Free(copies);
            throw;
        }
        Base::ReplaceSlots(copies);
        m_count = other.m_count;
        m_capacity = other.m_capacity;
    }

    void Swap(Array& other) noexcept
    {
        Base::SwapStorage(other);
        std::swap(m_count, other.m_count);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_growBy, other.m_growBy);
    }

    int32_t m_count = 0;
    int32_t m_capacity = 0;
    uint8_t m_growBy = 16;
};

// The framework's list of item pointers; its owner decides what the items' life is.
template <class T> using List = Array<T*>;
