#pragma once

// Level 1's grass with its main building and the road obstacles a test
// places: the variant of a class, the food counter, the walk grid's cells and
// a worked step to run the work callbacks by hand.

#include "../buildings/QuestLevel.h"

#include "buildings/MainBuilding.h"
#include "obstacles/RoadObstacle.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/people/Worker.h"

#include <stdexcept>
#include <string>

namespace obstacletest {

class RoadObstacleLevel : public buildingtest::QuestLevel {
protected:
    // The level with the main building and these obstacles, the road goal
    // open and food to pay with.
    void SetUpWith(const char* obstacles)
    {
        levelObjects = std::string(kMainBuilding) + obstacles;
        QuestLevel::SetUp();
        SetGoal(Game::RoadObstacle::kRoadWoodsGoal, 10);
        SetStock(100, 0, 0, 0);
        Step();
    }
    template <class T> static T& OfVariant(int32_t variant)
    {
        for (T* object : ObjectsOf<T>()) {
            if (object->typeDescriptor->Variant == variant) {
                return *object;
            }
        }
        throw std::runtime_error("no such variant placed");
    }
    static int Food() { return Level().ResourceAmounts()[0]; }
    static int Wood() { return Level().ResourceAmounts()[1]; }
    static int Stone() { return Level().ResourceAmounts()[2]; }
    // The walk grid's flag of the cell under the point.
    static bool Blocked(float x, float y)
    {
        const auto column = static_cast<int32_t>(x / Map().pathMap->cellWidth);
        const auto row = static_cast<int32_t>(y / Map().pathMap->cellHeight);
        return (Map().cellFlags.At(row * PathMap::kColumns + column) & Game::LevelMap::kBlocked) !=
               0;
    }
    // The first worker's step at that share of the duration, run by a worker.
    static HandleOf<Game::Task> WorkedStep(float elapsed, float duration)
    {
        const auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
        const Handle worker =
            home.workers.Count() > 0 ? home.workers.At(0) : Handle(New<Game::Worker>());
        HandleOf<Game::Task> step = New<Game::Task>(worker, String("pick"), true, duration);
        step->elapsed = elapsed;
        return step;
    }
};

} // namespace obstacletest
