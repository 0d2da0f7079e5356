/*
 * Merges a finished level's result into the player's best values, then opens what it earns: the
 * next level, and a chapter's extra level once all ten of its levels have full rating. Changed
 * levels are added to the caller's list.
 */
#include "gamedata/LevelRecord.h"

#include "gamedata/LevelStats.h"
#include "gamedata/Player.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int32_t kLevelsPerChapter = 10;
constexpr int32_t kFullRating = 3;

void OpenLevel(const Player& player, int32_t level, Array<int32_t>& changed)
{
    LevelStats& stats = *player.GetLevelStats(level);
    // A negative rating marks a closed level; one already open keeps its rating.
    if (stats.Rating < 0) {
        stats.Rating = 0;
        changed.Add(level);
    }
}

bool ChapterFullyRated(const Player& player, int32_t chapter)
{
    for (int32_t i = 1; i <= kLevelsPerChapter; ++i) {
        if (player.GetLevelStats(chapter * kLevelsPerChapter + i)->Rating != kFullRating) {
            return false;
        }
    }
    return true;
}

} // namespace

void RecordLevelResult(Player& player, int32_t level, int32_t stars, int32_t points, float time,
                       Array<int32_t>& changed)
{
    LevelStats& stats = *player.GetLevelStats(level);
    const LevelStats before = stats;
    stats.Rating = std::max(stats.Rating, stars);
    stats.Points = std::max(stats.Points, points);
    // Each best is kept separately, so rating, points and time may come from different plays.
    stats.Time = std::min(stats.Time, time);
    if (stats.Rating != before.Rating || stats.Points != before.Points ||
        stats.Time != before.Time) {
        changed.Add(level);
    }
    if (level < kLastChapterLevel) {
        OpenLevel(player, level + 1, changed);
    }
    if (level <= kLastChapterLevel) {
        // Level 20 gives chapter 1, which checks levels 11 to 20 and opens kLastChapterLevel + 2.
        const int32_t chapter = (level - 1) / kLevelsPerChapter;
        if (ChapterFullyRated(player, chapter)) {
            OpenLevel(player, kLastChapterLevel + 1 + chapter, changed);
        }
    }
}

} // namespace Game
