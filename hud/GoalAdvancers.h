#pragma once

#include <cstdint>

namespace Game {

class BuildingObject;
class GameObject;

// The goal rules seen from the map: which objects of a level can advance a
// goal kind. The goal line's blink and the level check share it.

// The factory classes in the order of their goals: farm, lumber mill, stone
// pit, then the improved three; offset 0 to 5.
bool IsGoalFactory(const BuildingObject& building, int32_t offset);
bool IsHouseOfVariant(const BuildingObject& building, int32_t variant);
// Restoring the settlement: an empty build place, or a broken building on one.
bool ServesRestoring(const GameObject& object);
// Whether playing the object, as the level starts, can advance the goal
// kind; false for every object when no class advances the kind yet.
bool CanAdvanceGoal(int32_t goalKind, const GameObject& object);

} // namespace Game
