#pragma once

#include <cstdint>
#include <filesystem>

namespace Game {

// Copies of the profile file kept beside it in the user data folder under a
// name of their own: the newest under the name itself, earlier ones under
// the name + ".1", ".2", ...; the oldest of kKeptPlayersFiles goes.
std::filesystem::path KeptPlayersCopy(const std::filesystem::path& folder, const char* name,
                                      int32_t age);
// The copies of that name move one age on, leaving the newest's place free.
void AgePlayersCopies(const std::filesystem::path& folder, const char* name);
// players.xml becomes the newest damaged copy: copied when it was read in
// part; moved when it could not be opened at all (a folder, a file too large
// to read), since no copy of it can be made or read.
void KeepPlayersFileAside(const std::filesystem::path& folder, const char* why, bool move);

} // namespace Game
