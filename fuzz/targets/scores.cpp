#include "fuzz/support/FuzzTarget.h"

#include "engine/config/Config.h"
#include "framework/data/XmlBinReader.h"
#include "platform/system/Folders.h"
#include "screens/ScoresItem.h"

#include <filesystem>
#include <fstream>

// The scores file of the user folder, read as the scores screen reads it.
KELVORS_FUZZ_TARGET(scores)
{
    fuzz::EnterWorkspace();
    const std::filesystem::path folder = platform::NativePath(appGetUserFolder());
    std::ofstream(folder / Game::kScoresFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    XmlBinReader reader;
    reader.Load(String(Game::kScoresFile), true);
    Array<Handle> normal;
    Array<Handle> relax;
    Game::ReadScores(reader, normal, relax);
}
