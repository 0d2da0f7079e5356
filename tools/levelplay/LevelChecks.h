#pragma once

// The checks of one loaded level, shared by the level check's files.

#include "framework/core/Handle.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Game {
class GameObject;
class Level;
class LevelInfo;
} // namespace Game

namespace levelplay {

// Writes the problems of one level, one line each: "LEVEL problem".
class LevelProblems {
public:
    LevelProblems(int32_t level, std::ostream& out) : m_level(level), m_out(out) {}

    void Report(const std::string& problem);
    int count() const { return m_count; }

private:
    int32_t m_level;
    std::ostream& m_out;
    int m_count = 0;
};

// The kind's name as the level places it; "object" without a kind.
std::string KindName(const Game::GameObject& object);
// A goal kind's column name in quotes, as the reports name it.
std::string GoalName(int32_t kind);
// Whether the point lies in the rectangle, its right and bottom edges left out.
bool Holds(const FloatRect& rect, FloatPoint point);

// An interactive object, its picture or one of its work spots under a
// control of the HUD, at each screen width; a ship also where it docks; the
// spots the settlers gather on when the level is won; a building's work bar,
// and that of each kind the shop offers on a build place.
void CheckHud(Game::Level& level, LevelProblems& problems);
// A ground fire patch that the fire manager will not light, and an object
// placed burning that does not burn.
void CheckFire(const Game::Level& level, LevelProblems& problems);
// A cost row that sends units to work and gives the work no time.
void CheckCostRows(const Game::Level& level, LevelProblems& problems);
// An object that the settlers reach while a road obstacle or a broken
// bridge, deck or stair stands in front of it (on its way from the hall).
void CheckWays(Game::Level& level, LevelProblems& problems);
// A building the shop sells on a plot, put there as a purchase puts it, with
// no work point that the settlers reach from the hall once every such
// obstacle and what stands on the plot now are cleared.
void CheckPlots(Game::Level& level, LevelProblems& problems);
// Cells the settlers reach from the hall, with every such obstacle cleared,
// where the level's ground picture shows water: the walk map was drawn for
// other ground.
void CheckWalkMap(Game::Level& level, LevelProblems& problems);
// A goal of the level's row that no object of the level can advance, or whose
// group names a kind the row does not use (its author meant another).
void CheckGoals(const Game::Level& level, const Game::LevelInfo& row, LevelProblems& problems);
// Whether a job done for a goal kind while its goal waits for its group is kept.
using JobsKept = bool (*)(int32_t goalKind);
// A goal that waits for its group while an object of it takes orders from the
// start, when a job done there before the group is reached would be lost.
void CheckWaitingGoals(const Game::Level& level, const Game::LevelInfo& row, JobsKept kept,
                       LevelProblems& problems);
// A chest whose key counts towards a goal the level's row does not hold.
void CheckChestKeys(const Game::Level& level, const Game::LevelInfo& row, LevelProblems& problems);

// A start stock that covers more of the goals' needs than the campaign lets it,
// or that meets a resource goal on its own.
void CheckStock(int32_t number, const Game::Level& level, const Game::LevelInfo& row,
                LevelProblems& problems);
// Stone or silver that the goals need and that one wrong purchase (a building
// bought and pulled down, one the level hands the player pulled down and
// bought back, a house raised) can leave short for good: the map's stock
// counted once, where no source of it stays open.
void CheckReserves(Game::Level& level, const Game::LevelInfo& row, LevelProblems& problems);
// What makes a level its own place: its goals' amounts and its walk map's bytes.
struct LevelPrint {
    std::vector<int32_t> goals;
    std::string map;
};
// The prints of every level of the table, read once for the whole check.
std::vector<LevelPrint> LevelPrints();
// The goals or the walk map of an earlier level of the table (prints from level 1).
void CheckOwnPlace(int32_t number, const std::vector<LevelPrint>& prints, LevelProblems& problems);
// Adds the kind a placed object is made of (its name) and the kinds it takes
// on in play: a crossing built in stages its "_b" and "_c" kinds as the stages
// are done, a growing puddle or heap the kinds of its stages.
void NotePlacedKinds(const Handle& handle, const std::string& name, std::set<std::string>& kinds);
// What the levels of the campaign place, set and say, noted level by level.
struct CampaignUse {
    std::set<std::string> kinds;
    std::set<std::string> switches;
    std::set<int32_t> endings;
    // Each talk clip a character opens a level's talks with, and its levels.
    std::map<std::string, std::set<int32_t>> talks;

    // Also reports a level file that leaves its ending or mini game to the
    // level before or names one the game does not know, from the same
    // reading of the file.
    void Note(const Game::Level& level, LevelProblems& problems);
};
// The factory's kinds that no level places (bar those the game makes by code),
// and the level switches and endings that no level sets; their count.
int CheckUnused(const CampaignUse& use, std::ostream& out);
// A character's talk clip that two levels play, reported at the later level,
// and one whose file is missing, at each of its levels; their count.
int CheckTalks(const CampaignUse& use, std::ostream& out);

} // namespace levelplay
