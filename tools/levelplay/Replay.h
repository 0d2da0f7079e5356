#pragma once

// A campaign replay: content/replays/level_NN.txt, a quick player's actions
// that win the level ("ACTION@T" a line, "#" comments) and a last line
// "expect: level won, stars N". The replay test and the balance table share
// how one is read and played.

#include "tools/levelplay/LevelTrace.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace levelplay {

// Every replay runs with this seed.
constexpr uint32_t kReplaySeed = 5;

struct Replay {
    std::vector<TraceAction> actions;
    std::string expected;
};

std::filesystem::path ReplayPath(const std::filesystem::path& folder, int32_t level);
// Nothing, with the reason, for a file that cannot be read or a malformed action.
std::optional<Replay> ReadReplay(const std::filesystem::path& file, std::string& error);
// The run of the replay on its level, until the level is won or 900 s pass.
TraceRequest ReplayRequest(const std::string& gameFolder, int32_t level, const Replay& replay);
// "level won, stars N" or "not won, stars N" from a trace.
std::string Outcome(const std::string& trace);
// The game time at which the trace's level was won.
std::optional<float> WinSeconds(const std::string& trace);

} // namespace levelplay
