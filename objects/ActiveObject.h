#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "objects/GameObject.h"
#include "units/navigation/RoutePoint.h"

#include <cstdint>

namespace Game {

class OrientedAnimation;
class Spline;
class Task;

// A unit that walks the level and works: it runs a queue of steps, walking
// each step's route at its speed and turning its direction sets towards the
// way it goes, then playing the step's action for the step's time.
class ActiveObject : public GameObject {
public:
    ActiveObject();
    ~ActiveObject() override;

    // Building a plan: a new task, steps into its steps, then the task
    // queued. AddStep and SubmitTask without a task throw ProgramError.
    Handle NewTask();
    Handle AddStep();
    Handle AddStep(const Handle& target);
    Handle AddStep(const Handle& target, const String& action);
    Handle AddStep(const Handle& target, int32_t workPoint);
    Handle AddStep(const String& action, bool workBonus, float duration);
    void SubmitTask();
    // Unregisters and drops every queued task, then lets go of the last step.
    void ClearRunQueue();
    // The straight length from the foot point through every point.
    float GetRouteLength(const Array<RoutePoint>& route) const;

    // The facing of a displacement (screen y down): 0 up, 2 right, 4 down, 6
    // left; an exact half-sector rounds down and 8 wraps to 0.
    static int32_t DirectionOf(float dx, float dy);
    static int32_t DirectionOfSector(float sector);

    void OnRemove(Handle screen) override;
    void Unlink() override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    virtual void OnTaskQueued(Handle task);
    virtual void ClearWorkLoad();
    virtual void ReservedHook();
    // The approach part of a job: the queue is replaced by it, and its last
    // step holds the unit when it starts and marks the assigned steps done
    // when it ends. The base leaves the delay to the unit classes.
    virtual void AssignTask(Handle task, float delay);
    // The work part of a job, queued behind what is there; its first and
    // last steps report to the unit. A task without steps throws ProgramError.
    virtual void ExecuteTask(Handle task);
    virtual void OnPlanStarted(Handle step);
    virtual void OnStepStarted(Handle step);
    // Rewinds the current set and, unless holding the last step, frees the
    // step's work point.
    virtual void OnTaskEnded(Handle step);
    virtual void OnPlanFinished(Handle step);

    Array<Handle> runQueue;
    Array<Handle> composition;
    Handle currentStep;
    int32_t direction = 4;
    float walkSpeed = 175.0f;
    // Work steps run this much faster; above 1 the sets play 1.5 times that.
    float workSpeedFactor = 1.0f;
    HandleOf<OrientedAnimation> animationSet;
    ::Map<String, Handle> animations;
    String idleAnimation;
    String walkAnimation;
    // A held unit keeps its animation when steps end.
    bool held = false;
    bool holdAtLastStep = false;
    bool assignedStepsDone = true;
    // While a leg of the route follows a level path: the path, the leg's ref,
    // the kind of the point walked to and the distance walked along the path.
    HandleOf<Spline> currentSpline;
    int32_t splineRef = -1;
    int32_t splineKind = 0;
    float splineDistance = 0.0f;

private:
    void SetDefaults();
    void HoldAtLastStep(Handle step);
    void MarkAssignedStepsDone(Handle step);
    Handle AddToComposition(Handle step);
    void RunStep(float dt);
    void StartStep(Task& step, const Handle& handle);
    void Walk(Task& step, float dt);
    // True when the walk towards the first point ends this update's walking.
    bool WalkToward(Task& step, float& stride);
    void BeginAction(Task& step, const Handle& handle);
    void RunAction(Task& step, const Handle& handle, Array<Handle>& list, float dt);
    void SelectAnimation(const String& action);
    void FireStart(Task& step, const Handle& handle);
};

} // namespace Game
