#pragma once

// The level's objects as the level explorer tells them apart: sources to
// gather from, things in the way, fields to tend, work already finished.
// Only reads.

#include "tools/levelplay/ExploreView.h"

#include <vector>

namespace Game {
class GameObject;
class Level;
class MapObject;
} // namespace Game

namespace levelplay {

// A source of resources. A trade, which takes one resource for another, is
// the player's choice, not gathering.
bool YieldsResources(const Game::MapObject& object);
// A source worked for its resources alone: a building's click (an upgrade, a
// collection) is more than that.
bool IsGathering(const Game::MapObject& object);
// Whether the object yields a resource that an open goal asks to be held.
bool YieldsWanted(const Game::MapObject& object, const std::vector<OpenGoal>& open);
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
// A click at the object's touch centre reaches it, not something over it.
bool PicksItself(Game::Level& level, Game::GameObject& object);

} // namespace levelplay
