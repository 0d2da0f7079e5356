#pragma once

// Food fields and food sources on level 1's pictures over open ground: the
// main building with its one worker on the west, the placements given, and
// the demo cost rows.

#include "CrossingLevel.h"

#include "units/tasks/Task.h"

#include <string>

namespace buildingtest {

class FoodLevel : public CrossingLevel {
protected:
    void SetUpFood(const std::string& placements)
    {
        SetUpCrossings(placements, {{0.0f, 0.0f, 1024.0f, 768.0f}});
    }

    static int Food() { return Level().ResourceAmounts()[0]; }
    static Game::Worker& TheWorker()
    {
        auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
        return *Game::ObjectAs<Game::Worker>(home.workers.At(0));
    }

    // A float text "+amount" made since `before` texts stood.
    static bool GainShown(size_t before, int amount)
    {
        const std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
        for (size_t i = before; i < texts.size(); ++i) {
            if (Spells(*texts[i], WString(u"+") + WString::FromInt(amount))) {
                return true;
            }
        }
        return false;
    }

    // The step of unit slot i's work plan of the last queued worker job.
    static Game::Task& PlanStep(int32_t slot, int32_t step)
    {
        const auto& job = *Game::ObjectAs<Game::GlobalTask>(
            WorkerJobs().queue.At(WorkerJobs().queue.Count() - 1));
        const auto& plan = *Game::ObjectAs<Game::Task>(job.workPlans.At(slot));
        return *Game::ObjectAs<Game::Task>(plan.steps.At(step));
    }
    static int32_t PlanLength(int32_t slot)
    {
        const auto& job = *Game::ObjectAs<Game::GlobalTask>(
            WorkerJobs().queue.At(WorkerJobs().queue.Count() - 1));
        return Game::ObjectAs<Game::Task>(job.workPlans.At(slot))->steps.Count();
    }

    // A finished step of the unit, as the unit hands it to the callbacks.
    static Handle DoneStep(const Handle& unit, float duration)
    {
        HandleOf<Game::Task> step(Game::NewActionTask(unit, duration, true));
        step->elapsed = duration;
        return step;
    }

    // Pixels of the rectangle where the frames differ by more than a little.
    static int Differing(const platform::PixelImage& a, const platform::PixelImage& b,
                         const FloatRect& area)
    {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                count += leveltest::Near(leveltest::Pixel(a, x, y), leveltest::Pixel(b, x, y), 12)
                             ? 0
                             : 1;
            }
        }
        return count;
    }

    // Steps of the game until that many seconds have passed.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 1000.0f / kStepMs + 0.5f)); }
};

} // namespace buildingtest
