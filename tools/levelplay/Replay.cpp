/*
 * Turns a recorded script file into a request for the level player, and reads the result back out
 * of the trace text. ReadReplay's actions go into ReplayRequest; Outcome and WinSeconds then
 * search the finished trace for fixed wordings, which have to match what the trace writes.
 */
#include "tools/levelplay/Replay.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace levelplay {

namespace {

// No demo level takes longer to win.
constexpr uint32_t kLongestRunMs = 900000;
constexpr const char* kWonLine = " - level won";
constexpr const char* kStarsLine = " - stars ";

} // namespace

// The number is padded to two digits, not cut: 3 gives level_03.txt, 100 gives level_100.txt.
std::filesystem::path ReplayPath(const std::filesystem::path& folder, int32_t level)
{
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.txt", int(level));
    return folder / name;
}

// One line that does not parse gives up the whole file, with the reason in error. Of several
// "expect: " lines the last counts.
std::optional<Replay> ReadReplay(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    Replay replay;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with("expect: ")) {
            replay.expected = line.substr(8);
            continue;
        }
        std::string reason;
        const auto action = ParseAction(line, reason);
        if (!action) {
            error = file.string() + ": " + reason;
            return std::nullopt;
        }
        replay.actions.push_back(*action);
    }
    return replay;
}

TraceRequest ReplayRequest(const std::string& gameFolder, int32_t level, const Replay& replay)
{
    TraceRequest request;
    request.gameFolder = gameFolder;
    request.level = level;
    request.seed = kReplaySeed;
    request.durationMs = kLongestRunMs;
    request.untilWon = true;
    request.actions = replay.actions;
    return request;
}

// Stars are those last named up to the winning line; later lines are not read. Without a stars
// line they stay "?".
std::string Outcome(const std::string& trace)
{
    std::istringstream in(trace);
    std::string stars = "?";
    for (std::string line; std::getline(in, line);) {
        if (const size_t at = line.find(kStarsLine); at != std::string::npos) {
            stars = line.substr(at + std::char_traits<char>::length(kStarsLine));
        }
        if (line.ends_with(kWonLine)) {
            return "level won, stars " + stars;
        }
    }
    return "not won, stars " + stars;
}

std::optional<float> WinSeconds(const std::string& trace)
{
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        float seconds = 0.0f;
        // Reads the number the line starts with and stops at the first character that is not part
        // of it: "83.5 - level won" gives 83.5.
        if (line.ends_with(kWonLine) &&
            std::from_chars(line.data(), line.data() + line.size(), seconds).ec == std::errc()) {
            return seconds;
        }
    }
    return std::nullopt;
}

} // namespace levelplay
