#pragma once

#include "framework/core/ResourceTable.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct ObjectTableEntry {
    static constexpr uint32_t kCountMask = 0x3FFFFFFF;
    static constexpr uint32_t kReservedMask = 0xC0000000;
    static constexpr uint8_t kConstructedFlag = 1;

    void* block = nullptr; // null: the entry is free
    uint32_t refWord = 0;  // bits 0-29 the count, bits 30-31 reserved and kept
    uint8_t flags = 0;     // bit 0: the block holds an object made by New<T>
    // Bumped on every allocation, so a delegate can tell its owner from a
    // later object that reuses the entry.
    uint32_t serial = 0;

    int32_t Count() const { return static_cast<int32_t>(refWord & kCountMask); }
};

// The one global pool of objects and storage blocks, reached by index. It also
// holds the game-side resource counts and the shared random state.
class ObjectTable {
public:
    static constexpr int32_t kEntryCount = 65536;

    ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    static ObjectTable* Instance;

    // A free entry with a fresh zero-filled block and a count of 1; throws
    // ProgramError when every entry is live.
    int32_t Allocate(int32_t size);
    // Zero-filled heap block, freed with CustomAllocator::Free.
    static void* AllocateBlock(std::size_t size);
    // Frees the block of an entry whose count reached 0 and marks it free.
    void FreeEntry(int32_t index);
    // Entries no block holds; readers of user files leave room by it.
    int32_t FreeCount() const { return kEntryCount - 1 - m_live; }

    const uint8_t trackResources = 1;
    int32_t cursor = 1;
    std::unique_ptr<ObjectTableEntry[]> entries;
    std::unique_ptr<int32_t[]> resourceCounts;
    ResourceTable resources;
    uint32_t randomState = 0;

private:
    int32_t m_live = 0;
};

// Builds the global table once (it runs as a static initialiser; calling it
// again does nothing). The table is never torn down: objects still alive at
// exit stay reachable and nothing depends on returning the memory.
void InitObjectTable();
