#pragma once

#include <cstdint>
#include <memory>

struct ResourceSlot {
    void* record = nullptr; // null: the slot is free
    int32_t engineCount = 0;
};

// Base of every resource record (images, fonts, sounds, ...): its first field is
// the record's slot, taken when it is made and given back when it is destroyed.
class ResourceRecord {
public:
    ResourceRecord();
    ~ResourceRecord();
    ResourceRecord(const ResourceRecord&) = delete;
    ResourceRecord& operator=(const ResourceRecord&) = delete;

    int32_t slot = 0; // 0 once the record has left the table
};

// The global table of resource records. Game-side counts live in the object
// table (ObjectTable::resourceCounts), engine-side counts in the slots.
class ResourceTable {
public:
    static constexpr int32_t kSlotCount = 8192;

    ResourceTable();

    static ResourceTable& Global();

    // First free slot at or after the cursor; throws ProgramError when full.
    static int32_t Alloc(void* record);
    static void Free(ResourceRecord& record);

    // Game-side plus engine-side references; the caches look for records that
    // only they still hold.
    static int32_t ReferenceCount(int32_t slot);

    int32_t cursor = 1;
    std::unique_ptr<ResourceSlot[]> slots;
};
