#pragma once

// The campaign's balance, level by level: the start stock against what the
// level's goals ask, and the three-star time against the time its replay
// wins in. The level check and the balance table share the measures.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {
class Level;
class LevelInfo;
class MapObject;
class ObjectInfo;
} // namespace Game

namespace levelplay {

// Wood, stone, silver, food.
using Stock = std::array<int32_t, 4>;

int32_t Total(const Stock& stock);
// "W S I F", as the balance table and the level check print a stock.
std::string StockText(const Stock& stock);
Stock StartStock(const Game::LevelInfo& row);
// The resource (an index of Stock) a goal kind asks for in stock, -1 for the
// other goals.
int32_t ResourceOfGoal(int32_t kind);
// The cost table's row of the name ("house2"), null for a name it lacks; and
// the name of a row of the table, empty for a copy an object keeps.
const Game::ObjectInfo* CostRowNamed(std::string_view name);
std::string CostRowName(const Game::ObjectInfo* row);
// The row of the building a build goal names ("build house2 goal": house2,
// "build druid hut": druid hut), null for other goals.
const Game::ObjectInfo* BuiltRow(int32_t kind);
// The resource goals' amounts plus the build costs of the objects the other
// goals need (every stage still to build of a crossing, the chapel or the
// totem of rain), the cheapest of them first.
// An estimate: upkeep, other objects' later steps and what the player chooses
// to build are not counted.
Stock GoalNeeds(const Game::Level& level, const Game::LevelInfo& row);
// The objects that GoalNeeds counts for the goals other than the resource
// goals, each with what its work pays.
std::vector<std::pair<const Game::MapObject*, Stock>> GoalWorks(const Game::Level& level,
                                                                const Game::LevelInfo& row);
// The objects of the level that GoalNeeds does not count (no goal needs their
// work, or their goal is met by cheaper ones), each with what its work pays.
std::vector<std::pair<const Game::MapObject*, Stock>> WorksNoGoalNeeds(const Game::Level& level,
                                                                       const Game::LevelInfo& row);
// The chapter a level belongs to: 1 to 4, the bonus levels 41 to 44 to
// chapters 1 to 4 as well.
int32_t ChapterOf(int32_t level);
bool IsBonusLevel(int32_t level);

// The share of the goals' needs that the start stock may cover from level 4
// on, in percent: the player gathers, produces and chooses. A little over
// half, so that a level whose one plot a wrong building may take still has
// the stone to make up for it.
constexpr int32_t kMostStockShare = 55;
// Whether the level's start stock keeps to that share; the tutorial levels
// and levels whose goals need nothing always do.
bool StockKeepsToShare(int32_t level, const Stock& start, const Stock& needs);

// The margin of a level's three-star time over its replay's win, in percent:
// it falls from chapter to chapter, and a bonus level, a reward rather than
// the hardest test, keeps to its chapter's.
struct MarginBand {
    int32_t least;
    int32_t most;
};
MarginBand MarginBandOf(int32_t level);
int32_t MarginPercent(float threeStarSeconds, float winSeconds);
// "three-star margin M% over the replay's win at T s is outside A-B%", or
// empty for a margin in its band.
std::string MarginProblem(int32_t level, float threeStarSeconds, float winSeconds);
// The level table's three-star times by level from 1, read in a session of
// its own; none when the game cannot start in the folder.
std::vector<float> ThreeStarTimes(const std::string& gameFolder);
// The win times of the replays in the folder (levels 1 to levels), each
// played in a session of its own; a replay that cannot be read is told on
// err, one that does not win is left out.
std::map<int32_t, float> ReplayWins(const std::string& gameFolder, const std::string& replayFolder,
                                    int32_t levels, std::ostream& err);

// One line per level of the game folder's level table:
// "N chapter C stock W S I F needs W S I F share P% replay T stars T1 T2 T3
// margin M% (A-B%)", the band the margin belongs in at the end; the replay played from the replay
// folder ("replay -" and "margin -" for a level without one or whose replay does not win). A
// margin outside its band is also told on err, "N warning: " and its problem. 0 on success, 2
// when the game cannot start in the folder.
int PrintBalance(const std::string& gameFolder, const std::string& replayFolder, std::ostream& out,
                 std::ostream& err);

} // namespace levelplay
