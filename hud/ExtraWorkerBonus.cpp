/*
 * Adds a worker to the main building on Start and takes one back after Stop. Stop merely sets
 * removalPending; Update then tries each frame until an idle worker turns up, which need not be
 * the one that was added. Until then the button stays disabled, so the bonus cannot be bought
 * again while a worker is still owed.
 */
#include "hud/ExtraWorkerBonus.h"

#include "buildings/MainBuilding.h"
#include "flow/Level.h"
#include "units/people/Human.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/GlobalTaskManager.h"

namespace Game {

namespace {

int32_t FirstIdleWorker(const Array<Handle>& workers)
{
    for (int32_t i = 0; i < workers.Count(); ++i) {
        const auto* human = ObjectAs<Human>(workers.At(i));
        if (human != nullptr && !human->busy) {
            return i;
        }
    }
    return -1;
}

// The targets of the jobs that need more units than the settlement keeps,
// active ones first.
Array<Handle> UnstaffableJobTargets(const GlobalTaskManager& jobs, int32_t unitsKept)
{
    Array<Handle> targets;
    for (const Array<Handle>* list : {&jobs.active, &jobs.queue}) {
        for (const Handle& entry : *list) {
            const auto* job = ObjectAs<GlobalTask>(entry);
            // The sum is the job's whole crew: with 2 units kept, a job still needing 1 and having
            // 2 assigned wants 3 and is listed.
            if (job != nullptr && unitsKept < job->unitsNeeded + job->unitsAssigned) {
                targets.Add(job->target);
            }
        }
    }
    return targets;
}

} // namespace

ExtraWorkerBonus::ExtraWorkerBonus()
{
    Init();
}

void ExtraWorkerBonus::Init()
{
    SetUpKind(GlobalBonusSettings().ExtraWorker, "kelvor", "extra worker bonus info");
    removalPending = false;
}

void ExtraWorkerBonus::Start(Handle at)
{
    Bonus::Start(at);
    Level* level = Level::Current();
    if (auto* home = ObjectAs<MainBuilding>(level->mainBuilding)) {
        home->AddWorker(Handle(level->ownIndex));
    }
    removalPending = false;
    PlayUnlessCompleted("bonus_new_worker");
}

void ExtraWorkerBonus::Stop()
{
    Bonus::Stop();
    removalPending = true;
}

void ExtraWorkerBonus::Update(float dt)
{
    Bonus::Update(dt);
    if (removalPending) {
        // Set after the base update, so that the button ends each waiting frame disabled.
        button->enabled = false;
        TakeBackIdleWorker();
    }
}

void ExtraWorkerBonus::TakeBackIdleWorker()
{
    const Level* level = Level::Current();
    auto* home = ObjectAs<MainBuilding>(level->mainBuilding);
    const int32_t idle = home != nullptr ? FirstIdleWorker(home->workers) : -1;
    if (idle < 0) {
        return;
    }
    if (const auto* jobs = ObjectAs<GlobalTaskManager>(level->workerTasks)) {
        // The leaving worker is still on the list, hence the minus one. Targets are gathered
        // before the first cancel, so the job lists are not being walked while CancelAction runs.
        for (const Handle& target : UnstaffableJobTargets(*jobs, home->workers.Count() - 1)) {
            if (auto* object = ObjectAs<MapObject>(target)) {
                object->CancelAction();
            }
        }
    }
    // The worker stays where he stands; off the list he gets no more jobs.
    home->workers.RemoveAt(idle);
    removalPending = false;
    // Availability may have changed during the wait, so the button takes the current state.
    button->enabled = available;
}

} // namespace Game
