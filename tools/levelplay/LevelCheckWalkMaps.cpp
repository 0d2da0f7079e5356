#include "buildings/Bridge.h"
#include "buildings/StagedCrossing.h"
#include "flow/Level.h"
#include "framework/render/SpriteAnimation.h"
#include "objects/Animation.h"
#include "tools/levelplay/LevelChecks.h"
#include "tools/levelplay/LevelReach.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/Spline.h"
#include "units/people/Human.h"

#include <algorithm>
#include <string>
#include <vector>

namespace levelplay {

namespace {

// The points along a level path looked at, apart.
constexpr float kPathStep = 5.0f;

// Points a cell's middle and a little round it: the cell is water only where
// all of them are, so a cell on the shore line is not.
constexpr int32_t kProbeSpread = 3;

// Whether the level's ground picture is cut away at the point, so that the
// water under it shows; false where the picture gives no answer.
bool ShowsWater(Game::Animation& ground, IntPoint point)
{
    const FloatPoint offset = ground.Offset();
    return ground.sprite->HitTest(0, {float(point.x) - offset.x, float(point.y) - offset.y}) == 0;
}

bool CellShowsWater(Game::Animation& ground, IntPoint centre)
{
    for (int32_t dy = -kProbeSpread; dy <= kProbeSpread; dy += kProbeSpread) {
        for (int32_t dx = -kProbeSpread; dx <= kProbeSpread; dx += kProbeSpread) {
            if (!ShowsWater(ground, {centre.x + dx, centre.y + dy})) {
                return false;
            }
        }
    }
    return true;
}

// The pictures of the bridges, pontoons and rope bridges, whose decks carry
// the settlers over the water.
std::vector<FloatRect> Crossings(const Game::Level& level)
{
    std::vector<FloatRect> decks;
    for (const Handle& handle : level.objects) {
        const Game::GameObject* object = Game::ObjectOf(handle);
        if (dynamic_cast<const Game::Bridge*>(object) != nullptr ||
            dynamic_cast<const Game::StagedCrossing*>(object) != nullptr) {
            decks.push_back({object->x, object->y, object->w, object->h});
        }
    }
    return decks;
}

bool OnCrossing(const std::vector<FloatRect>& decks, IntPoint point)
{
    return std::any_of(decks.begin(), decks.end(), [&](const FloatRect& deck) {
        return Holds(deck, {float(point.x), float(point.y)});
    });
}

// The level paths the walk grid links, by their index.
std::vector<bool> LinkedPaths(const PathMap& map, int32_t count)
{
    std::vector<bool> linked(size_t(count), false);
    for (const NavCell& cell : map.cells) {
        for (const NavLink& link : cell.links) {
            linked[size_t(link.ref % RoutePoint::kBackward)] = true;
        }
    }
    return linked;
}

// Where an open level path that the settlers walk on foot runs over water
// the ground picture shows, off the crossings; false for nowhere.
bool PathOverWater(const Game::Spline& path, Game::Animation& ground,
                   const std::vector<FloatRect>& decks, IntPoint& wet)
{
    if (path.enabled == 0 || Game::PathModeOf(path) != Game::PathMode::Foot) {
        return false;
    }
    for (float along = 0.0f; along <= path.length; along += kPathStep) {
        const FloatPoint at = path.GetPointAt(along);
        wet = {int32_t(at.x), int32_t(at.y)};
        if (ShowsWater(ground, wet) && !OnCrossing(decks, wet)) {
            return true;
        }
    }
    return false;
}

void CheckPaths(Game::LevelMap& map, Game::Animation& ground, const std::vector<FloatRect>& decks,
                LevelProblems& problems)
{
    const std::vector<bool> linked = LinkedPaths(*map.pathMap.Get(), map.GetSplineCount());
    for (int32_t i = 0; i < map.GetSplineCount(); ++i) {
        const HandleOf<Game::Spline> path = map.GetSpline(i);
        IntPoint wet{};
        if (linked[size_t(i)] && PathOverWater(*path, ground, decks, wet)) {
            problems.Report("level path " + std::string(path->metadata->Name.Chars()) +
                            " lets the settlers walk on water that the ground picture shows, at " +
                            std::to_string(wet.x) + "," + std::to_string(wet.y));
        }
    }
}

} // namespace

void CheckWalkMap(Game::Level& level, LevelProblems& problems)
{
    auto* map = Game::ObjectAs<Game::LevelMap>(level.levelMap);
    Game::Animation* ground = level.groundImage.Get();
    if (map == nullptr || !map->pathMap || ground == nullptr || !ground->sprite) {
        return;
    }
    LevelReach reach(level);
    reach.Work(WayObstacles(level));
    const std::vector<FloatRect> decks = Crossings(level);
    int32_t wet = 0;
    IntPoint first{};
    for (int32_t row = 0; row < PathMap::kRows; ++row) {
        for (int32_t column = 0; column < PathMap::kColumns; ++column) {
            const IntPoint centre = map->pathMap->CellCentre({column, row});
            if (reach.ReachesCell(row * PathMap::kColumns + column) && !OnCrossing(decks, centre) &&
                CellShowsWater(*ground, centre)) {
                first = wet == 0 ? centre : first;
                ++wet;
            }
        }
    }
    if (wet > 0) {
        problems.Report("walk map lets the settlers walk on " + std::to_string(wet) +
                        " cells of water that the ground picture shows, the first at " +
                        std::to_string(first.x) + "," + std::to_string(first.y));
    }
    CheckPaths(*map, *ground, decks, problems);
}

} // namespace levelplay
