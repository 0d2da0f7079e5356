#include "gamedata/KeptPlayersFiles.h"

#include "engine/config/Log.h"
#include "gamedata/PlayersFile.h"

#include <string>
#include <system_error>

namespace Game {

namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The copies of that name move one age on, the oldest going, so that the
// newest's place is free. Stops, false and logged, at the first copy that
// cannot go or move: each younger one stays where it is.
bool AgePlayersCopies(const fs::path& folder, const char* name)
{
    std::error_code error;
    const fs::path oldest = KeptPlayersCopy(folder, name, kKeptPlayersFiles - 1);
    fs::remove_all(oldest, error);
    for (int32_t age = kKeptPlayersFiles - 2; age >= 0 && !error; --age) {
        if (Exists(KeptPlayersCopy(folder, name, age))) {
            fs::rename(KeptPlayersCopy(folder, name, age), KeptPlayersCopy(folder, name, age + 1),
                       error);
        }
    }
    if (error) {
        LogPrintf("Profiles: the kept copies %s cannot move on: %s", name, error.message().c_str());
    }
    return !error;
}

} // namespace

fs::path KeptPlayersCopy(const fs::path& folder, const char* name, int32_t age)
{
    std::string file = name;
    if (age > 0) {
        file += '.';
        file += std::to_string(age);
    }
    return folder / file;
}

bool KeepNewPlayersCopy(const fs::path& folder, const char* name, const MakePlayersCopy& make,
                        const DiscardPlayersCopy& discard)
{
    const fs::path newest = KeptPlayersCopy(folder, name, 0);
    const fs::path made = fs::path(newest) += ".new";
    if (make(made) && AgePlayersCopies(folder, name)) {
        std::error_code error;
        fs::rename(made, newest, error);
        if (!error) {
            return true;
        }
        LogPrintf("Profiles: %s cannot take its name: %s", made.c_str(), error.message().c_str());
    }
    discard(made);
    return false;
}

bool KeepPlayersFileAside(const fs::path& file, const char* why, bool move)
{
    std::error_code error;
    const auto make = [&](const fs::path& at) {
        if (move) {
            fs::rename(file, at, error);
        } else {
            fs::copy_file(file, at, fs::copy_options::overwrite_existing, error);
        }
        return !error;
    };
    // A copy cut short (a full disk) is no copy; a file moved aside whose
    // earlier copies could not make room goes back.
    const auto discard = [&](const fs::path& at) {
        std::error_code ignored;
        if (!move) {
            fs::remove(at, ignored);
        } else if (!error) {
            fs::rename(at, file, ignored);
        }
    };
    const bool kept = KeepNewPlayersCopy(file.parent_path(), kDamagedPlayersFile, make, discard);
    LogPrintf("Profiles: %s %s; %s", file.filename().c_str(), why,
              kept ? (std::string("it is kept as ") + kDamagedPlayersFile).c_str()
                   : ("it could not be kept" + (error ? ": " + error.message() : std::string()) +
                      ", and nothing writes over it while the game runs")
                         .c_str());
    return kept;
}

} // namespace Game
