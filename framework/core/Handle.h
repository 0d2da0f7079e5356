#pragma once

#include "framework/core/ObjectTable.h"

#include <cstdint>
#include <memory>

// A counted reference to an object-table entry. Index 0 is the null handle;
// every counting operation ignores indexes of 0 and below.
class Handle {
public:
    Handle() = default;
    // Adds a count: the handle shares the entry with whoever gave the index.
    explicit Handle(int32_t index) : Handle(index, true) {}
    Handle(int32_t index, bool addRef) : m_index(index)
    {
        if (addRef) {
            AddRef(index);
        }
    }
    Handle(const Handle& other) : m_index(other.m_index) { AddRef(m_index); }
    Handle(Handle&& other) noexcept : m_index(other.m_index) { other.m_index = 0; }
    ~Handle() { Release(); }

    // The source is counted before the old index goes, so assigning from a
    // handle that lives inside the object being released is safe.
    Handle& operator=(const Handle& other)
    {
        if (this != &other) {
            const int32_t index = other.m_index;
            AddRef(index);
            Reset(index);
        }
        return *this;
    }
    Handle& operator=(Handle&& other) noexcept
    {
        if (this != &other) {
            const int32_t index = other.m_index;
            other.m_index = 0;
            Reset(index);
        }
        return *this;
    }

    // Takes over an index that already carries a count; the old one is released.
    void Attach(int32_t index) { Reset(index); }
    // Drops this handle's count (destroying the object on the last one) and
    // leaves the handle null.
    void Release() { Reset(0); }

    // The typed last release: the block holds one T that is not a pooled
    // object, so T's own destructor runs instead of the virtual one.
    template <class T> void ReleaseAs() { ResetAs<T>(0); }
    template <class T> void AssignAs(const Handle& other)
    {
        if (this != &other) {
            const int32_t index = other.m_index;
            AddRef(index);
            ResetAs<T>(index);
        }
    }
    void ReleaseBlock();            // raw bytes
    void ReleaseHandleBlock();      // one Handle
    void ReleaseStringBlock();      // one String
    void ReleaseHandleArrayBlock(); // one Array<Handle>

    int32_t Index() const { return m_index; }
    bool IsNull() const { return m_index <= 0; }
    explicit operator bool() const { return m_index > 0; }
    // The entry's block, no count taken; null for the null handle.
    void* Get() const
    {
        return m_index > 0 ? ObjectTable::Instance->entries[m_index].block : nullptr;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.m_index == b.m_index; }

    static void AddRef(int32_t index)
    {
        if (index > 0) {
            uint32_t& w = ObjectTable::Instance->entries[index].refWord;
            w = (w & ObjectTableEntry::kReservedMask) | ((w + 1) & ObjectTableEntry::kCountMask);
        }
    }

private:
    // Stores the new index first, so that code run by the release already sees
    // this handle in its final state.
    void Reset(int32_t index)
    {
        const int32_t old = m_index;
        m_index = index;
        if (DropCount(old)) {
            DestroyObject(old);
        }
    }
    template <class T> void ResetAs(int32_t index)
    {
        const int32_t old = m_index;
        m_index = index;
        if (DropCount(old)) {
            std::destroy_at(static_cast<T*>(ObjectTable::Instance->entries[old].block));
            ObjectTable::Instance->FreeEntry(old);
        }
    }
    // True when the count reached 0 and the entry's content must go.
    static bool DropCount(int32_t index)
    {
        if (index <= 0) {
            return false;
        }
        uint32_t& w = ObjectTable::Instance->entries[index].refWord;
        w = (w & ObjectTableEntry::kReservedMask) | ((w - 1) & ObjectTableEntry::kCountMask);
        return (w & ObjectTableEntry::kCountMask) == 0;
    }
    static void DestroyObject(int32_t index);

    int32_t m_index = 0;
};
