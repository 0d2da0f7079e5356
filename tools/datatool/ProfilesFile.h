#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "gamedata/Player.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace datatool {

// The profiles of a players.xml as the game reads them.
struct Profiles {
    Array<Handle> players;
    Handle current;
};

// False when the file cannot be read.
bool ReadProfiles(const std::string& path, Profiles& profiles);
// The profiles written as the game saves them; false when that fails.
bool WriteProfiles(const std::string& path, const Profiles& profiles);
// A float in its shortest exact form.
std::string Shortest(float value);

// The player's modes by number, as the tools name them.
extern const char* const kModeNames[Game::Player::ModeCount];
// The option of the commands that play or record in a mode: "mode=NAME".
constexpr std::string_view kModeOption = "mode=";
// The mode that an option names; nothing for an unknown name.
std::optional<int32_t> ParseModeOption(std::string_view option);

} // namespace datatool
