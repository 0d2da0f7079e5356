#pragma once

// The level's objects as the level explorer tells them apart: sources to
// gather from, things in the way, fields to tend, work already finished.
// Only reads.

#include "tools/levelplay/ExploreView.h"

#include <cstdint>
#include <vector>

namespace Game {
class GameObject;
class Level;
class MapObject;
class ObjectInfo;
} // namespace Game

namespace levelplay {

// A source of resources. A trade, which takes one resource for another, is
// the player's choice, not gathering.
bool YieldsResources(const Game::MapObject& object);
// A source worked for its resources alone: a building's click (an upgrade, a
// collection) is more than that.
bool IsGathering(const Game::MapObject& object);
// Sown, grown and harvested: refused while it grows.
bool IsField(const Game::MapObject& object);
// A field its goal still waits on, which a player sows again when its crop
// was lost.
bool FieldToTend(const Game::MapObject& object);
// Something in the way, which may have come back after it was cleared.
bool IsObstacle(const Game::GameObject& object);
bool IsMainBuilding(const Game::GameObject& object);
// A crossing laid or mended (and not burning) or a totem lit: nothing a
// click could still do there.
bool Finished(const Game::GameObject* object);
Game::MapObject* MapObjectOf(Game::GameObject* object);

// Resources as bits, in the counters' order: food, wood, stone, silver.
using StockBits = uint8_t;
// What the row's cost group of that kind asks for, and what its work yields.
StockBits CostsOf(const Game::ObjectInfo* row, int32_t kind);
StockBits YieldsOf(const Game::ObjectInfo* row);
// The resources that the open goals ask to be held.
StockBits GoalStock(const std::vector<OpenGoal>& open);
// What a click on the object costs, and what of it the level lacks now.
StockBits ClickCosts(Game::MapObject& object);
StockBits LackedStock(const Game::Level& level, Game::MapObject& object);
// What of the row's cost group of that kind the level lacks now.
StockBits LackedStock(const Game::Level& level, const Game::ObjectInfo* row, int32_t kind);
// A click at the object's touch centre reaches it, not something over it.
bool PicksItself(Game::Level& level, Game::GameObject& object);

} // namespace levelplay
