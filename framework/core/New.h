#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/CustomAllocator.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ObjectTable.h"
#include "framework/core/ProgramError.h"

#include <memory>
#include <new>
#include <utility>

// Constructs a T in the block of a live entry, telling the object its index.
// New<T> uses it; so does the game's start-up for the controller, whose block it
// allocates itself.
template <class T, class... Args> T* ConstructInEntry(int32_t index, Args&&... args)
{
    struct PendingIndex {
        int32_t saved = __BaseClass__::constructingIndex;
        ~PendingIndex() { __BaseClass__::constructingIndex = saved; }
    } pending;
    __BaseClass__::constructingIndex = index;
    void* block = ObjectTable::Instance->entries[index].block;
    T* object = ::new (block) T(std::forward<Args>(args)...);
    // The table destroys objects through their __BaseClass__ part at the block's
    // start; a class that puts it elsewhere cannot live in the table.
    if (static_cast<void*>(static_cast<__BaseClass__*>(object)) != block) {
        std::destroy_at(object);
        throw ProgramError("pooled object does not start with its base");
    }
    return object;
}

// Pool creator: a new T in the object table; the result holds the one count.
template <class T, class... Args> HandleOf<T> New(Args&&... args)
{
    ObjectTable& table = *ObjectTable::Instance;
    const int32_t index = table.Allocate(static_cast<int32_t>(sizeof(T)));
    table.entries[index].flags |= ObjectTableEntry::kConstructedFlag;
    try {
        ConstructInEntry<T>(index, std::forward<Args>(args)...);
    } catch (...) {
        // Give the entry back too, so it does not stay live over a freed block.
        table.FreeEntry(index);
        throw;
    }
    return HandleOf<T>(index, false);
}

// New<T> into an out handle (the old value of which is released).
template <class T, class... Args> Handle& NewHandle(Handle& out, Args&&... args)
{
    out = New<T>(std::forward<Args>(args)...);
    return out;
}

// A counted handle to a raw zero-filled block; release it with ReleaseBlock.
inline Handle NewBlockHandle(int32_t size)
{
    return Handle(ObjectTable::Instance->Allocate(size), false);
}
