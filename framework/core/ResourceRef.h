#pragma once

#include "framework/core/ObjectTable.h"
#include "framework/core/ResourceTable.h"

#include <cstdint>

// Shared counting of the two reference kinds to a resource record: game-side
// (ResourceRef, counted in the object table) and engine-side (EngineRef,
// counted in the record's slot). A record is destroyed, and its memory freed,
// by the release that leaves both counts below 1.
namespace resource_counts {

inline int32_t& GameCount(int32_t slot)
{
    return ObjectTable::Instance->resourceCounts[slot];
}
inline int32_t& EngineCount(int32_t slot)
{
    return ResourceTable::Global().slots[slot].engineCount;
}
inline bool Unreferenced(int32_t slot)
{
    return EngineCount(slot) < 1 && GameCount(slot) < 1;
}

} // namespace resource_counts

template <class T, int32_t& (*Count)(int32_t)> class ResourceReference {
public:
    ResourceReference() = default;
    // Adds a count of this kind to the record (null allowed).
    explicit ResourceReference(T* record) : m_record(record) { AddRef(); }
    ResourceReference(const ResourceReference& other) : ResourceReference(other.m_record) {}
    // Takes a count of this kind on the record that a reference of the other
    // kind holds.
    template <int32_t& (*OtherCount)(int32_t)>
    explicit ResourceReference(const ResourceReference<T, OtherCount>& other)
        : ResourceReference(other.Get())
    {
    }
    ResourceReference(ResourceReference&& other) noexcept : m_record(other.m_record)
    {
        other.m_record = nullptr;
    }
    ~ResourceReference() { Release(); }

    ResourceReference& operator=(const ResourceReference& other)
    {
        if (this != &other) {
            Reset(other.m_record);
        }
        return *this;
    }
    ResourceReference& operator=(ResourceReference&& other) noexcept
    {
        if (this != &other) {
            T* record = other.m_record;
            other.m_record = nullptr;
            Drop(record);
        }
        return *this;
    }
    template <int32_t& (*OtherCount)(int32_t)>
    ResourceReference& operator=(const ResourceReference<T, OtherCount>& other)
    {
        Reset(other.Get());
        return *this;
    }

    // Drops this reference's count and becomes null.
    void Release() { Drop(nullptr); }

    T* Get() const { return m_record; }
    T* operator->() const { return m_record; }
    bool IsNull() const { return m_record == nullptr; }
    explicit operator bool() const { return m_record != nullptr; }
    friend bool operator==(const ResourceReference& a, const ResourceReference& b)
    {
        return a.m_record == b.m_record;
    }

private:
    void AddRef()
    {
        if (m_record != nullptr) {
            ++Count(m_record->slot);
        }
    }
    void Reset(T* record)
    {
        if (record != nullptr) {
            ++Count(record->slot);
        }
        Drop(record);
    }
    // Stores record (whose count is already taken) and releases the old one.
    void Drop(T* record)
    {
        T* old = m_record;
        m_record = record;
        if (old == nullptr) {
            return;
        }
        const int32_t slot = old->slot;
        --Count(slot);
        if (resource_counts::Unreferenced(slot)) {
            delete old;
        }
    }

    T* m_record = nullptr;
};

// The game-side reference held by objects and containers.
template <class T> using ResourceRef = ResourceReference<T, &resource_counts::GameCount>;
// The engine-side reference that the resource caches hand out and keep.
template <class T> using EngineRef = ResourceReference<T, &resource_counts::EngineCount>;
