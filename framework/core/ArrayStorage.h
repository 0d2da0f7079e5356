#pragma once

#include "framework/core/CustomAllocator.h"
#include "framework/core/Handle.h"
#include "framework/core/ObjectTable.h"
#include "framework/core/ProgramError.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

// The storage shared by Array<T> and FixedArray<T>: zero-filled heap slots, or
// an object-table block that an owner placed the elements in (the storage
// handle, used while the heap pointer is null).
template <class T> class ArrayStorage {
public:
    ArrayStorage() = default;
    ArrayStorage(const ArrayStorage&) = delete;
    ArrayStorage& operator=(const ArrayStorage&) = delete;

    // Gives up the storage without touching the elements.
    void FreeStorage()
    {
        m_storage.ReleaseBlock();
        CustomAllocator::Free(m_data);
        m_data = nullptr;
    }
    bool IsStorageEmpty() const { return m_data == nullptr && m_storage.IsNull(); }

protected:
    ~ArrayStorage() = default;

    T* Elements() const { return m_data != nullptr ? m_data : static_cast<T*>(m_storage.Get()); }

    static T* AllocateSlots(int32_t n)
    {
        return static_cast<T*>(ObjectTable::AllocateBlock(static_cast<std::size_t>(n) * sizeof(T)));
    }
    void ReplaceSlots(T* slots)
    {
        FreeStorage();
        m_data = slots;
    }
    void AdoptBlock(Handle block)
    {
        FreeStorage();
        m_storage = std::move(block);
    }

    // Takes the storage out first, so destructors that reach back into the
    // container find it already empty, then destroys count elements in index
    // order and frees the storage.
    void DestroyElements(int32_t count)
    {
        T* data = std::exchange(m_data, nullptr);
        Handle storage = std::move(m_storage);
        T* elements = data != nullptr ? data : static_cast<T*>(storage.Get());
        for (int32_t i = 0; i < count; ++i) {
            std::destroy_at(elements + i);
        }
        CustomAllocator::Free(data);
        storage.ReleaseBlock();
    }

    static void CheckIndex(int32_t i, int32_t count)
    {
        if (i < 0 || i >= count) {
            throw ProgramError("array index out of range");
        }
    }

    void SwapStorage(ArrayStorage& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_storage, other.m_storage);
    }

private:
    T* m_data = nullptr;
    Handle m_storage;
};
