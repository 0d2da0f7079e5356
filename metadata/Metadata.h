#pragma once

#include "metadata/native/LevelSettings.h"
#include "metadata/native/ObjectSettings.h"

namespace MetadataNative {

// The root of all settings: the objects' for the whole run, the current
// level's refilled at each level load.
struct MetadataFields {
    MetadataNative::Objects Objects;
    // Declared last, so destroyed first.
    MetadataNative::Level Level;

    template <class V> void Fields(V& v)
    {
        v("Objects", Objects);
        v("Level", Level);
    }

    // The one root exists between Create and Destroy, which the global tables
    // run before the game starts and after it ends.
    static void Create();
    static void Destroy();
    static Record<MetadataFields>* Instance();
};
using Metadata = Record<MetadataFields>;

// Reads the document the reader has loaded into target: from its first
// element, which may have any name; with no element target is only reset.
void ReadMetadataDocument(MetadataReader& reader, MetadataBase& target);
// The same for a file of the data folder or the resource pack; a missing
// file reads as a document without elements.
void ReadMetadataFile(const String& path, MetadataBase& target);

// The start-up read of "Data\settings\metadata.bin" into the root; the
// root's Level then holds no level.
void LoadMetadata();
// Level n's file: "data\settings\levels\level_metadata_07.bin" for 7.
String LevelMetadataPathOf(int32_t n);
// Reads level n's file into the root's Level, which then holds a level, file or no file.
void LoadLevelMetadata(int32_t n);

} // namespace MetadataNative
