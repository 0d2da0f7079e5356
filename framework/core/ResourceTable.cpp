/*
 * Gives each resource record a slot in the global table for its lifetime: the record's constructor
 * takes one and its destructor frees it. The table lives inside the object table, which must exist
 * first.
 */
#include "framework/core/ResourceTable.h"

#include "framework/core/ObjectTable.h"
#include "framework/core/ProgramError.h"

ResourceRecord::ResourceRecord() : slot(ResourceTable::Alloc(this)) {}

ResourceRecord::~ResourceRecord()
{
    ResourceTable::Free(*this);
}

ResourceTable::ResourceTable() : slots(new ResourceSlot[kSlotCount]()) {}

ResourceTable& ResourceTable::Global()
{
    return ObjectTable::Instance->resources;
}

int32_t ResourceTable::Alloc(void* record)
{
    ResourceTable& table = Global();
    const int32_t start = table.cursor;
    int32_t c = start;
    while (table.slots[c].record != nullptr) {
        // Wraps from 8191 to 1, since slot 0 means no slot; meeting the start again proves the
        // others are taken.
        c = c + 1 == kSlotCount ? 1 : c + 1;
        table.cursor = c;
        if (c == start) {
            throw ProgramError("resource table full");
        }
    }
    table.slots[c].record = record;
    return c;
}

void ResourceTable::Free(ResourceRecord& record)
{
    if (record.slot > 0) {
        Global().slots[record.slot].record = nullptr;
    }
    record.slot = 0;
}

int32_t ResourceTable::ReferenceCount(int32_t slot)
{
    return ObjectTable::Instance->resourceCounts[slot] + Global().slots[slot].engineCount;
}
