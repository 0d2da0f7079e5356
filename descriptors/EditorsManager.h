// STAND-IN until the object-descriptor subsystem exists: the registry's life
// cycle and file list that the game's start-up drives.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"

#include <cstdint>

namespace Game {

class EditorsManager {
public:
    // Descriptor creators by type id.
    class CreatorMap : public Map<int32_t, void*> {
    public:
        // -1 when empty, 0 below the first key, the count above the last,
        // otherwise the first item whose key is not below key.
        int32_t Find(const int& key) const { return LowerBound(key); }
    };

    EditorsManager() = default;
    EditorsManager(const EditorsManager&) = delete;
    EditorsManager& operator=(const EditorsManager&) = delete;

    // The file's index in the list of loaded files; a file loaded before keeps
    // its index. A missing file is logged and still listed.
    int32_t LoadEditorsFile(const String& fileName);

    const Array<String>& Files() const { return m_files; }

private:
    Array<String> m_files;
};

// The one registry, made by the game's data loading.
extern EditorsManager* gEditorsManager;

} // namespace Game
