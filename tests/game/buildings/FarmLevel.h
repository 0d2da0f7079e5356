#pragma once

// Level 1 with its main building and factories on build places, for the
// factory, farm, mill and pit tests.

#include "../objects/MapObjectLevel.h"

#include "buildings/FoodFactory.h"
#include "buildings/FoodFactory2.h"
#include "flow/GameplayFactors.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/Task.h"

#include <algorithm>
#include <string>
#include <vector>

namespace buildingtest {

// Helpers for a level whose factories stand on build places.
class FactoryLevel : public mapobjecttest::MapObjectLevel {
protected:
    void TearDown() override
    {
        Game::ProductionSpeedFactor = 1.0f;
        MapObjectLevel::TearDown();
    }

    // A click on the building's wall, the pointer brought there first.
    void ClickOn(const Game::GameObject& building)
    {
        const int x = static_cast<int>(building.x) + 64;
        const int y = static_cast<int>(building.y) + 80;
        MoveTo(x, y);
        Step();
        Click(x, y);
        Step();
    }

    // A play of the sound that was not among the earlier ones.
    static bool PlayedSince(const std::vector<const SoundInstance*>& earlier,
                            const std::string& name)
    {
        for (const SoundInstance* instance : Playing(name)) {
            if (std::find(earlier.begin(), earlier.end(), instance) == earlier.end()) {
                return true;
            }
        }
        return false;
    }

    // The collect step of unit slot i of the factory's job, waiting or running.
    static Game::Task* CollectStep(const Handle& factory, int32_t i)
    {
        for (const Array<Handle>* jobs : {&WorkerJobs().queue, &WorkerJobs().active}) {
            for (const Handle& handle : *jobs) {
                const auto& job = *Game::ObjectAs<Game::GlobalTask>(handle);
                if (job.target == factory && i < job.workPlans.Count()) {
                    const auto& plan = *Game::ObjectAs<Game::Task>(job.workPlans.At(i));
                    return Game::ObjectAs<Game::Task>(plan.steps.At(0));
                }
            }
        }
        return nullptr;
    }
};

// A farm and a windmill on build places.
class FarmLevel : public FactoryLevel {
protected:
    void SetUp() override
    {
        levelObjects =
            R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)"
            R"(<editor name="Objects\BuildingPlace" type="3" x="540" y="80" building="7"/>)"
            R"(<editor name="Objects\BuildingPlace" type="3" x="305" y="10" building="10"/>)";
        FactoryLevel::SetUp();
        farm = HandleOf<Game::FoodFactory>(Handle(ObjectsOf<Game::FoodFactory>().at(0)->ownIndex));
        mill =
            HandleOf<Game::FoodFactory2>(Handle(ObjectsOf<Game::FoodFactory2>().at(0)->ownIndex));
    }

    // The buildings go before the game that holds their effects.
    void TearDown() override
    {
        farm = HandleOf<Game::FoodFactory>();
        mill = HandleOf<Game::FoodFactory2>();
        FactoryLevel::TearDown();
    }

    HandleOf<Game::FoodFactory> farm;
    HandleOf<Game::FoodFactory2> mill;
};

} // namespace buildingtest
