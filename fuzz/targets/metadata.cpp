#include "fuzz/support/FuzzTarget.h"

#include "framework/core/ProgramError.h"
#include "framework/data/XmlBinWriter.h"
#include "metadata/Metadata.h"
#include "metadata/MetadataNames.h"

// The settings tree: the start-up file, then the same bytes as level 1's
// file, each read into the one root as the game reads them and written back
// (into memory), which visits every field.
KELVORS_FUZZ_TARGET(metadata)
{
    fuzz::EnterWorkspace();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile("data/settings/metadata.bin", bytes);
    fuzz::WriteFile("data/settings/levels/level_metadata_01.bin", bytes);
    MetadataNative::InitMetadataFieldKindNames();
    MetadataNative::Metadata::Create();
    // A field name that is not text stops the read on purpose.
    try {
        MetadataNative::LoadMetadata();
        MetadataNative::LoadLevelMetadata(1);
    } catch (const ProgramError&) {
    }
    XmlBinWriter writer{String("metadata.bin")};
    writer.StartElement(String("metadata"));
    MetadataNative::Metadata::Instance()->Write(writer);
    writer.EndElement();
    MetadataNative::Metadata::Destroy();
}
