#include "framework/core/ObjectTable.h"

#include "framework/core/CustomAllocator.h"
#include "framework/core/ProgramError.h"
#include "platform/system/Clock.h"

#include <cstdlib>

ObjectTable* ObjectTable::Instance = nullptr;

ObjectTable::ObjectTable()
    : entries(new ObjectTableEntry[kEntryCount]()),
      resourceCounts(new int32_t[ResourceTable::kSlotCount]())
{
    // The engine clock is not running yet at static initialisation; its value
    // then is the system tick count.
    randomState = platform::TickCount();
}

int32_t ObjectTable::Allocate(int32_t size)
{
    const int32_t start = cursor;
    int32_t c = start;
    while (entries[c].block != nullptr) {
        c = c + 1 == kEntryCount ? 1 : c + 1;
        cursor = c;
        if (c == start) {
            throw ProgramError("object table full");
        }
    }
    ObjectTableEntry& e = entries[c];
    e.block = AllocateBlock(static_cast<std::size_t>(size));
    e.refWord = (e.refWord & ObjectTableEntry::kReservedMask) | 1;
    ++e.serial;
    ++m_live;
    return c;
}

void* ObjectTable::AllocateBlock(std::size_t size)
{
    const std::size_t bytes = size == 0 ? 1 : size;
    void* block = std::calloc(1, bytes);
    if (block == nullptr) {
        block = std::calloc(1, bytes);
    }
    if (block == nullptr) {
        throw ProgramError("out of memory for a block");
    }
    return block;
}

void ObjectTable::FreeEntry(int32_t index)
{
    ObjectTableEntry& e = entries[index];
    if (e.block != nullptr) {
        --m_live;
    }
    CustomAllocator::Free(e.block);
    e.block = nullptr;
    e.refWord &= ObjectTableEntry::kReservedMask;
    e.flags &= static_cast<uint8_t>(~ObjectTableEntry::kConstructedFlag);
}

void InitObjectTable()
{
    if (ObjectTable::Instance == nullptr) {
        ObjectTable::Instance = new ObjectTable();
    }
}

namespace {

// Built ahead of the ordinary static initialisers so that no global that holds
// a handle can run before the table exists.
struct ObjectTableInitialiser {
    ObjectTableInitialiser() { InitObjectTable(); }
};
__attribute__((init_priority(101))) ObjectTableInitialiser g_objectTableInitialiser;

} // namespace
