/*
 * Owns the single settings root and fills it from the general file and from one level's file at a
 * time. Create has to come before either load, since both dereference the root without a check.
 * The flag on Level is set after the read in both loads.
 */
#include "metadata/Metadata.h"

#include "engine/files/UnreadableFile.h"
#include "metadata/MetadataNames.h"

namespace MetadataNative {
namespace {

Metadata* g_root = nullptr;

} // namespace

void MetadataFields::Create()
{
    // A repeated Create keeps the root and its settings.
    if (!g_root) {
        g_root = new Metadata();
    }
}

void MetadataFields::Destroy()
{
    delete g_root;
    // Cleared so that a later Create builds a new root.
    g_root = nullptr;
}

Metadata* MetadataFields::Instance()
{
    return g_root;
}

void ReadMetadataDocument(MetadataReader& reader, MetadataBase& target)
{
    // Stops on the first start element or at the document's end; the target is read in both cases.
    while (reader.Read() && reader.nodeType != XmlBinReader::Start) {
    }
    target.Read(reader);
}

void ReadMetadataFile(const String& path, MetadataBase& target)
{
    // It then reads as a missing file does, but not in silence.
    LogUnreadableFile("Metadata file", path.Chars());
    MetadataReader reader;
    reader.Load(path, false);
    ReadMetadataDocument(reader, target);
}

void LoadMetadata()
{
    Metadata& root = *Metadata::Instance();
    ReadMetadataFile(String("Data\\settings\\metadata.bin"), root);
    root.Level.Loaded = false;
}

String LevelMetadataPathOf(int32_t n)
{
    return String("data\\settings\\levels\\level_metadata_") + String::FromInt(n, 2) +
           String(".bin");
}

void LoadLevelMetadata(int32_t n)
{
    LevelMetadataPath = LevelMetadataPathOf(n);
    Level& level = Metadata::Instance()->Level;
    ReadMetadataFile(LevelMetadataPath, level);
    level.Loaded = true;
}

} // namespace MetadataNative
