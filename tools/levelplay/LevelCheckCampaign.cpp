// The campaign's rules over its levels: a start stock that leaves the player
// gathering, and no two levels that are one place or one task.

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "gamedata/LevelInfo.h"
#include "tools/levelplay/LevelBalance.h"
#include "tools/levelplay/LevelChecks.h"

#include <string>
#include <vector>

namespace levelplay {

namespace {

// Keeps the zeros, so that position stands for kind and two lists are equal only when both levels
// ask the same amounts of the same goals.
std::vector<int32_t> GoalAmounts(const Game::LevelInfo& row)
{
    std::vector<int32_t> amounts;
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        amounts.push_back(row.Goals.At(kind).Amount);
    }
    return amounts;
}

// Copies the bytes before the loaded buffer is freed. A file that yields no buffer gives an empty
// string, which CheckOwnPlace takes as no map to compare.
std::string FileBytes(const String& path)
{
    void* buffer = nullptr;
    const int size = FileLoad(path.Chars(), &buffer);
    std::string bytes(static_cast<const char*>(buffer), size_t(buffer != nullptr ? size : 0));
    EngineFree(buffer);
    return bytes;
}

} // namespace

void CheckStock(int32_t number, const Game::Level& level, const Game::LevelInfo& row,
                LevelProblems& problems)
{
    const Stock start = StartStock(row);
    const Stock needs = GoalNeeds(level, row);
    if (!StockKeepsToShare(number, start, needs)) {
        problems.Report("starts with " + StockText(start) + ", more than " +
                        std::to_string(kMostStockShare) + "% of what its goals need (" +
                        StockText(needs) + ")");
    }
    // Resource goals follow the counters, so such a goal shows as done at 0 s.
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        const int32_t amount = row.Goals.At(kind).Amount;
        const int32_t resource = ResourceOfGoal(kind);
        // The test for -1 must come before the indexing. A goal of 20 is met by a start stock of
        // 20, but not by 19.
        if (amount > 0 && resource >= 0 && start[size_t(resource)] >= amount) {
            problems.Report("goal " + GoalName(kind) + " is met by the start stock");
        }
    }
}

// Entry i belongs to level i + 1; CheckOwnPlace relies on that order.
std::vector<LevelPrint> LevelPrints()
{
    std::vector<LevelPrint> prints;
    for (int32_t i = 0; i < gGame->levelsInfo.Count(); ++i) {
        prints.push_back(
            {GoalAmounts(gGame->levelsInfo.At(i)), FileBytes(Game::Level::MapPath(i + 1))});
    }
    return prints;
}

// Looks only at earlier levels, so a pair is reported once, under the later number: if 3 and 7
// share their goals, the line is 7's.
void CheckOwnPlace(int32_t number, const std::vector<LevelPrint>& prints, LevelProblems& problems)
{
    const LevelPrint& own = prints[size_t(number - 1)];
    for (int32_t other = 1; other < number; ++other) {
        const LevelPrint& print = prints[size_t(other - 1)];
        if (print.goals == own.goals) {
            problems.Report("has the goals of level " + std::to_string(other));
        }
        // Two maps that could not be read are both empty and would otherwise pass for the same
        // place.
        if (!own.map.empty() && print.map == own.map) {
            problems.Report("has the walk map of level " + std::to_string(other));
        }
    }
}

} // namespace levelplay
