#include "fuzz/support/FuzzTarget.h"

#include "engine/config/Config.h"
#include "framework/data/XmlBinWriter.h"
#include "gamedata/PlayersFile.h"
#include "platform/system/Folders.h"

#include <filesystem>
#include <fstream>

// The profile file of the user folder, read as at start-up and written back
// (into memory) as every save does.
KELVORS_FUZZ_TARGET(players)
{
    fuzz::EnterWorkspace();
    const std::filesystem::path folder = platform::NativePath(appGetUserFolder());
    std::ofstream(folder / Game::kPlayersFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Array<Handle> players;
    const Handle current = Game::LoadPlayersFile(players);
    XmlBinWriter writer{String(Game::kPlayersFile)};
    Game::WritePlayers(writer, players, current);
}
