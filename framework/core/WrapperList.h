#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"

#include <cstdint>

// Game-side wrapper objects (T) made on demand for the items of a metadata
// list, rebuilt when the list's revision changes. The list is any metadata
// list: a `Revision` field, Count() and At(i) giving the item pointer.
template <class T> class WrapperList {
public:
    template <class NativeList> void Sync(const NativeList& list)
    {
        if (built && revision == list.Revision) {
            return;
        }
        built = 1;
        revision = list.Revision;
        items.Clear();
        for (int32_t i = 0; i < list.Count(); ++i) {
            items.Add(Handle());
        }
    }

    // The wrapper of item i in out (counted), made on first use; an existing
    // one is refreshed from its item when T has such a refresh.
    template <class NativeList> Handle& Get(Handle& out, const NativeList& list, int32_t i)
    {
        Sync(list);
        Handle& slot = items.At(i);
        if (!slot.IsNull()) {
            if constexpr (requires(T & wrapper) { wrapper.SyncFromMetadata(); }) {
                static_cast<T*>(static_cast<__BaseClass__*>(slot.Get()))->SyncFromMetadata();
            }
        } else {
            if (i >= list.Count()) {
                throw ProgramError("wrapper list index out of range");
            }
            slot = New<T>(list.At(i));
        }
        out = slot;
        return out;
    }

    uint8_t built = 0;
    int32_t revision = 0;
    Array<Handle> items;
};
