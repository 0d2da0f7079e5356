/*
 * Ends what a handle refers to: objects through their virtual destructor, plain blocks by freeing
 * the entry, typed blocks through ReleaseAs.
 */
#include "framework/core/Handle.h"

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/String.h"

void Handle::DestroyObject(int32_t index)
{
    static_cast<__BaseClass__*>(ObjectTable::Instance->entries[index].block)->~__BaseClass__();
    ObjectTable::Instance->FreeEntry(index);
}

void Handle::ReleaseBlock()
{
    const int32_t old = m_index;
    // Cleared before the count drops, so the handle never names a freed entry.
    m_index = 0;
    if (DropCount(old)) {
        ObjectTable::Instance->FreeEntry(old);
    }
}

void Handle::ReleaseHandleBlock()
{
    ReleaseAs<Handle>();
}

void Handle::ReleaseStringBlock()
{
    ReleaseAs<String>();
}

void Handle::ReleaseHandleArrayBlock()
{
    ReleaseAs<Array<Handle>>();
}
