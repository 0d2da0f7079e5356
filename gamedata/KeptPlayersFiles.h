#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace Game {

// Copies of the profile file kept beside it in the user data folder under a
// name of their own: the newest under the name itself, earlier ones under
// the name + ".1", ".2", ...; the oldest of kKeptPlayersFiles goes.
std::filesystem::path KeptPlayersCopy(const std::filesystem::path& folder, const char* name,
                                      int32_t age);

// Makes the newest copy of that name. `make` puts it at the path it is given
// (beside the copies, under a name of its own); only once it stands do the
// earlier copies move one age on and the new one take the newest's name.
// When the copy cannot be made, or an earlier copy cannot move (it would be
// written over), `discard` takes back what was made, every earlier copy
// stays where it is and the result is false, logged.
using MakePlayersCopy = std::function<bool(const std::filesystem::path& at)>;
using DiscardPlayersCopy = std::function<void(const std::filesystem::path& at)>;
bool KeepNewPlayersCopy(const std::filesystem::path& folder, const char* name,
                        const MakePlayersCopy& make, const DiscardPlayersCopy& discard);

// The profile file at `file` becomes the newest damaged copy, whole: copied
// when it was read in part, moved when it could not be opened at all (a
// folder, a file too large to read), since no copy of it can be made or
// read. False, logged, when it could not be kept; the file then stays.
bool KeepPlayersFileAside(const std::filesystem::path& file, const char* why, bool move);

} // namespace Game
