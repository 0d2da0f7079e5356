#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/ObjectTable.h"

#include <cstdint>

// Who hears about a video-mode change. Like a Delegate it names its owner by
// object-table index without counting it, but the method takes the full-screen
// flag itself: a Delegate's argument is a counted handle, which a flag is not.
class VideoModeListener {
public:
    VideoModeListener() = default;

    template <class C, void (C::*Method)(bool)> static VideoModeListener To(int32_t ownerIndex)
    {
        VideoModeListener listener;
        listener.owner = ownerIndex;
        listener.m_call = [](__BaseClass__* object, bool fullScreen) {
            (static_cast<C*>(object)->*Method)(fullScreen);
        };
        return listener;
    }

    bool IsEmpty() const { return owner <= 0; }

    // Does nothing when empty or when the owner's entry holds no object.
    void Invoke(bool fullScreen) const
    {
        if (owner <= 0) {
            return;
        }
        void* block = ObjectTable::Instance->entries[owner].block;
        if (block != nullptr) {
            m_call(static_cast<__BaseClass__*>(block), fullScreen);
        }
    }

    int32_t owner = 0;

private:
    void (*m_call)(__BaseClass__* object, bool fullScreen) = nullptr;
};
