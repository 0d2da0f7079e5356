#include "fuzz/support/FuzzTarget.h"

#include "descriptors/EditorsManager.h"
#include "framework/core/ProgramError.h"
#include "framework/data/XmlBinWriter.h"

// A descriptor file, loaded into a fresh registry as a start-up file and as a
// level's file; every descriptor read is written back (into memory).
KELVORS_FUZZ_TARGET(descriptors)
{
    fuzz::EnterWorkspace();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile("data/settings/objects.bin", bytes);
    fuzz::WriteFile("data/settings/levels/level_01.bin", bytes);
    Game::EditorsManager registry;
    // A level's descriptor makes its children through the game's registry.
    Game::gEditorsManager = &registry;
    // A value that does not convert stops the file on purpose.
    for (const char* path : {"Data\\settings\\objects.bin", "Data\\settings\\Levels\\level_01.bin"}) {
        try {
            registry.LoadEditorsFile(String(path));
        } catch (const ProgramError&) {
        }
    }
    XmlBinWriter writer{String("descriptors.bin")};
    for (const auto& entry : registry.Editors) {
        writer.StartElement(String("editor"));
        entry.value->Write(writer);
        writer.EndElement();
    }
    Game::gEditorsManager = nullptr;
}
