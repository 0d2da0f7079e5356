#pragma once

// Level 1's grass with its main building, a druids' hut and the burning
// forest's objects a test places, with the forest fire on: the goals they
// serve, stock to pay with, the fire patches by group and a worked step to
// run the work callbacks by hand.

#include "../buildings/QuestLevel.h"

#include "obstacles/ForestFirePatch.h"
#include "scenarios/ForestFireManager.h"

#include <stdexcept>
#include <string>

namespace obstacletest {

class BurningForestLevel : public buildingtest::QuestLevel {
protected:
    static constexpr const char* kDruidHut =
        R"(<editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>)";

    // The level with the main building, the druids' hut and these objects
    // (fire patches before what burns in their groups), food to pay with.
    void SetUpWith(const std::string& objects)
    {
        leveltest::LevelFixture::SetUp();
        WriteLevel(1, std::string(kMainBuilding) + kDruidHut + objects);
        WriteLevelMetadata(1, R"(<field name="Weather"><field name="ForestFire">
            <simplefield name="Enable" value="true"/>
            <simplefield name="FireTransition" value="10"/></field></field>)");
        LoadLevel(1);
        SetStock(100, 0, 0, 0);
    }

    static Game::ForestFireManager& Fire()
    {
        return *Game::ObjectAs<Game::ForestFireManager>(Level().forestFire);
    }
    // The placed patch of the group.
    static Game::ForestFirePatch& Patch(int32_t order)
    {
        for (Game::ForestFirePatch* patch : ObjectsOf<Game::ForestFirePatch>()) {
            if (patch->instanceDescriptor->Order == order) {
                return *patch;
            }
        }
        throw std::runtime_error("no patch of that group placed");
    }
    static int Food() { return Level().ResourceAmounts()[0]; }
    // A step of that length, elapsed so far.
    static HandleOf<Game::Task> WorkedStep(float elapsed, float duration)
    {
        HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("cast"), false, duration);
        step->elapsed = elapsed;
        return step;
    }
};

} // namespace obstacletest
