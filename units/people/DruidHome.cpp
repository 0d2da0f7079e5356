/*
 * Covers how a druid goes home, enters, leaves and stops work. Home picks the building, and
 * ReturnToBase and StopWork send the druid there. EnterMainBuilding and LeaveMainBuilding handle
 * the steps at either end of a walk and flip the outside flag, which also keeps the enter and
 * leave sounds from playing twice.
 */
#include "buildings/DruidHut.h"
#include "buildings/MainBuilding.h"
#include "flow/Level.h"
#include "units/people/Druid.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"

namespace Game {

namespace {

const Task* DruidHomeStepOf(const Handle& handle)
{
    return HandleOf<Task>(handle).Get();
}

} // namespace

MapObject* Druid::Home() const
{
    if (auto* own = ObjectAs<DruidHut>(hut)) {
        return own;
    }
    return CurrentMainBuilding();
}

void Druid::Wait(float seconds)
{
    Human::Wait(seconds);
    QueueWaitDoneStep();
}

void Druid::ReturnToBase(const String& action)
{
    const MapObject* home = Home();
    const Handle step = AddReturnStep(home != nullptr ? Handle(home->ownIndex) : Handle(), action);
    // Set before OnTaskQueued, so that the step already has its finish handler when it is
    // announced.
    HandleOf<Task>(step)->onFinish = Delegate(ownIndex, &Human::OnWorkStepDoneAdapter);
    OnTaskQueued(step);
}

// No door: the druid just slips in, and delivers only at the end of its walk
// home.
void Druid::EnterMainBuilding(Handle step)
{
    const Task* task = DruidHomeStepOf(step);
    // A step without a final target is not the end of a walk home, so the druid stays as it is.
    if (task == nullptr || !task->finalTarget) {
        return;
    }
    // A druid with no hut that arrives at a druid hut does not go in: StopWork marks it as sent
    // home and walks it to the main building, if there is one.
    if (!hut && ObjectAs<DruidHut>(task->finalTarget) != nullptr) {
        StopWork();
    }
    const MainBuilding* main = CurrentMainBuilding();
    // The main building counts as home even for a druid that has a hut.
    const bool home = (hut && task->finalTarget == hut) ||
                      (main != nullptr && ObjectAs<MainBuilding>(task->finalTarget) == main);
    if (outside && home) {
        outside = false;
        PlayHere(enterSound);
    }
}

void Druid::LeaveMainBuilding(Handle step)
{
    const Task* task = DruidHomeStepOf(step);
    if (task != nullptr && task->finalTarget) {
        StepOut();
    }
}

void Druid::StepOut()
{
    if (!outside) {
        outside = true;
        PlayHere(leaveSound);
    }
}

// A hutless druid keeps its queue and walks home behind it.
void Druid::StopWork()
{
    if (hut) {
        Human::StopWork();
    } else {
        sentHome = true;
    }
    // Without a hut or a main building there is nowhere to walk, and the druid stays where it is.
    if (MapObject* home = Home()) {
        WalkHome(*home);
    }
}

} // namespace Game
