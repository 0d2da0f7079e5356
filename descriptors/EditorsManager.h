#pragma once

#include "descriptors/Editor.h"
#include "framework/core/Array.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"

#include <cstdint>
#include <memory>

namespace Game {

class EditorsXmlReader;

// The one registry of descriptors: it creates them by type id, holds them by
// name (case-sensitive) and loads each descriptor file at most once. It owns
// every descriptor it holds.
class EditorsManager {
public:
    class CreatorMap : public ::Map<int32_t, EditorCreator> {
    public:
        // -1 when empty, 0 below the first id, the count above the last,
        // otherwise the first entry whose id is not below `type`.
        int32_t Find(int32_t type) const { return LowerBound(type); }
    };

    // Registers the creators of every type id.
    EditorsManager();
    EditorsManager(const EditorsManager&) = delete;
    EditorsManager& operator=(const EditorsManager&) = delete;
    ~EditorsManager();

    // The path's position in LoadedFiles, -1 for an empty path. A path loaded
    // before (compared exactly) is not read again; a missing file is listed
    // all the same. The reading errors of a descriptor pass out.
    int32_t LoadEditorsFile(const String& path);
    // Registers the descriptor under the name; an object-type descriptor takes
    // the name. A name already registered is a ProgramError, and the
    // descriptor is freed.
    Editor* AddEditor(const String& name, std::unique_ptr<Editor> editor);
    // Frees the descriptor of that name; nothing when there is none.
    void RemoveEditor(const String& name);
    // -1 when the path was never loaded.
    int32_t FindLoadedFile(const String& path) const;

    // The descriptor registered under the name, or null.
    Editor* Find(const String& name) const;
    // A new descriptor from the creator registered for the type; null when
    // there is none.
    Editor* CreateEditor(int32_t type) const;

    Array<String> LoadedFiles;
    CreatorMap Creators;
    ::Map<String, Editor*> Editors;

private:
    void RegisterAll();
    void Register(int32_t type, EditorCreator create);
    void ReadTopLevel(EditorsXmlReader& reader, const String& path, int32_t index);
};

// The registry, made by the game's data loading and deleted at its release.
extern EditorsManager* gEditorsManager;

} // namespace Game
