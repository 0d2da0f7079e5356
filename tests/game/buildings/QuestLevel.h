#pragma once

// Level 1's grass with its main building and the quest objects a test
// places, for the ruins, column and totem tests: the goals they serve made
// open, stock to pay with, and clicks on their pictures.

#include "../objects/MapObjectLevel.h"

#include "gamedata/GoalInfo.h"
#include "gamedata/LevelInfo.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "units/navigation/PathMap.h"
#include "units/people/Worker.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace buildingtest {

class QuestLevel : public mapobjecttest::MapObjectLevel {
protected:
    static constexpr const char* kMainBuilding =
        R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)";

    static Game::GoalItem& Goal(int32_t kind)
    {
        return *Game::GoalsPanel::OfCurrentLevel().GetGoal(kind);
    }
    // The goal counts to the amount once the goals of its group are done.
    static void SetGoal(int32_t kind, int32_t amount, std::initializer_list<int32_t> group = {})
    {
        Game::GoalInfo& goal = gGame->levelsInfo.At(Level().levelIndex).Goals.At(kind);
        goal.Amount = amount;
        goal.Prerequisites.Clear();
        for (int32_t earlier : group) {
            goal.Prerequisites.Add(earlier);
        }
    }
    // Reached and its completion effect arrived.
    bool Complete(int32_t kind)
    {
        Goal(kind).AddProgress(Goal(kind).GetTarget(), Handle());
        return StepUntil(15 * kStepsPerSecond, [&] { return Goal(kind).IsCompleted(); });
    }
    // A press at the point, the pointer brought there first.
    void ClickAt(int x, int y, bool right = false)
    {
        MoveTo(x, y);
        Step();
        Click(x, y, right);
        Step();
    }
    // Steps until done() holds, at most `frames`, counting the plays of the
    // sound that start meanwhile (Played sees only the live ones).
    int PlaysStartedUntil(const std::string& sound, int frames, const std::function<bool()>& done)
    {
        int started = 0;
        std::vector<const SoundInstance*> before = Playing(sound);
        for (int i = 0; i < frames && !done(); ++i) {
            Step();
            const std::vector<const SoundInstance*> now = Playing(sound);
            started += static_cast<int>(std::count_if(now.begin(), now.end(), [&](auto play) {
                return std::find(before.begin(), before.end(), play) == before.end();
            }));
            before = now;
        }
        return started;
    }
    // Rock down the column of the object's blocking point nearest the main
    // building's far side, open only in that point's cell, and a busy worker
    // three cells beyond it, away from the main building: the object's
    // blocking area cuts him off. The worker, on the level.
    static HandleOf<Game::Worker> WallWithAGapUnder(const Game::GameObject& object)
    {
        const PathMap& grid = *Map().pathMap.Get();
        const auto& area = object.typeDescriptor->UsedPoints.At(0);
        const bool westOfHome = object.x < Game::ObjectOf(Level().mainBuilding)->x;
        const auto& point = area.At(westOfHome ? 0 : area.Count() - 1);
        const FloatPoint gap{object.x + static_cast<float>(point.x),
                             object.y + static_cast<float>(point.y)};
        const auto column = static_cast<int32_t>(gap.x / grid.cellWidth);
        const auto row = static_cast<int32_t>(gap.y / grid.cellHeight);
        for (NavCell& cell : Map().pathMap->cells) {
            const bool wall = cell.column == column && cell.row != row;
            cell.value = wall ? 0 : 1;
        }
        HandleOf<Game::Worker> worker = New<Game::Worker>();
        worker->x = gap.x + (westOfHome ? -3.0f : 3.0f) * grid.cellWidth;
        worker->y = gap.y;
        worker->busy = true;
        Level().AddObject(worker);
        Map().Refresh(true, true);
        return worker;
    }
    template <class T> static HandleOf<T> TheOne()
    {
        return HandleOf<T>(Handle(ObjectsOf<T>().at(0)->ownIndex));
    }
    // The queued or running job of the target in the manager.
    static Game::GlobalTask* JobOf(const Handle& manager, const Handle& target)
    {
        auto& jobs = *Game::ObjectAs<Game::GlobalTaskManager>(manager);
        for (const Array<Handle>* list : {&jobs.queue, &jobs.active}) {
            for (const Handle& handle : *list) {
                auto* job = Game::ObjectAs<Game::GlobalTask>(handle);
                if (job->target == target) {
                    return job;
                }
            }
        }
        return nullptr;
    }
    // The step the job's first unit is on, when it plays that action.
    static const Game::Task* FirstUnitDoing(const Game::GlobalTask& job, const char* action)
    {
        const auto* unit =
            job.units.Count() > 0 ? Game::ObjectAs<Game::Human>(job.units.At(0)) : nullptr;
        const auto* step =
            unit != nullptr ? Game::ObjectAs<Game::Task>(unit->currentStep) : nullptr;
        return step != nullptr && step->action == String(action) ? step : nullptr;
    }
    // Step i of unit slot n's work plan.
    static Game::Task& PlanStep(const Game::GlobalTask& job, int32_t n, int32_t i)
    {
        const auto& plan = *Game::ObjectAs<Game::Task>(job.workPlans.At(n));
        return *Game::ObjectAs<Game::Task>(plan.steps.At(i));
    }
    static const Game::Task& LastPlanStep(const Game::GlobalTask& job, int32_t n)
    {
        const auto& plan = *Game::ObjectAs<Game::Task>(job.workPlans.At(n));
        return *Game::ObjectAs<Game::Task>(plan.steps.At(plan.steps.Count() - 1));
    }
};

} // namespace buildingtest
