#include "gamedata/KeptPlayersFiles.h"

#include "engine/config/Log.h"
#include "gamedata/PlayersFile.h"

#include <string>
#include <system_error>

namespace Game {

std::filesystem::path KeptPlayersCopy(const std::filesystem::path& folder, const char* name,
                                      int32_t age)
{
    std::string file = name;
    if (age > 0) {
        file += '.';
        file += std::to_string(age);
    }
    return folder / file;
}

void AgePlayersCopies(const std::filesystem::path& folder, const char* name)
{
    std::error_code error;
    std::filesystem::remove(KeptPlayersCopy(folder, name, kKeptPlayersFiles - 1), error);
    for (int32_t age = kKeptPlayersFiles - 2; age >= 0; --age) {
        if (std::filesystem::exists(KeptPlayersCopy(folder, name, age), error)) {
            std::filesystem::rename(KeptPlayersCopy(folder, name, age),
                                    KeptPlayersCopy(folder, name, age + 1), error);
        }
    }
}

void KeepPlayersFileAside(const std::filesystem::path& folder, const char* why, bool move)
{
    AgePlayersCopies(folder, kDamagedPlayersFile);
    const std::filesystem::path file = folder / kPlayersFile;
    const std::filesystem::path kept = KeptPlayersCopy(folder, kDamagedPlayersFile, 0);
    std::error_code error;
    if (move) {
        std::filesystem::rename(file, kept, error);
    } else {
        std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing,
                                   error);
    }
    LogPrintf("Profiles: %s %s; %s", kPlayersFile, why,
              error ? ("it could not be kept: " + error.message()).c_str()
                    : (std::string("it is kept as ") + kDamagedPlayersFile).c_str());
}

} // namespace Game
