#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "objects/GameObject.h"
#include "units/RoutePoint.h"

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

    // Building a plan: a new task, steps into its sub-steps, then the task
    // queued. AddStep and SubmitTask without a task throw ProgramError.
    Handle NewTask();
    Handle AddStep();
    Handle AddStep(const Handle& target);
    Handle AddStep(const Handle& target, const String& action);
    Handle AddStep(const Handle& target, int32_t workPoint);
    Handle AddStep(const String& action, bool bonus, float duration);
    void SubmitTask();
    // Unregisters and drops every queued step, then lets go of its hold.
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
    virtual void DropWorkLoad();
    virtual void SpareOperation();
    // A job from a task manager: the queue is replaced by it, and its last
    // step holds the unit when it starts and makes it ready when it ends.
    virtual void AssignTask(Handle task);
    // A job whose first and last sub-steps report to the unit; a task
    // without sub-steps throws ProgramError.
    virtual void ExecuteTask(Handle task);
    virtual void OnFirstStepStarted(Handle step);
    virtual void OnTaskStarted(Handle step);
    // Rewinds the current set and, unless holding, frees the step's work point.
    virtual void OnTaskEnded(Handle step);
    virtual void OnLastStepEnded(Handle step);

    Array<Handle> runQueue;
    Array<Handle> composition;
    HandleOf<OrientedAnimation> animationSet;
    Map<String, Handle> animations;
    HandleOf<Spline> currentSpline;
    bool occupied = false;
    Handle currentStep;
    int32_t direction = 4;
    float walkSpeed = 175.0f;
    float splineDistance = 0.0f;
    float timeScale = 1.0f;
    String idleAnimation;
    String walkAnimation;
    bool ready = true;
    bool holding = false;

private:
    void SetDefaults();
    void HoldOn(Handle step);
    void MarkReady(Handle step);
    Handle AddToComposition(Handle step);
    void RunStep(float dt);
    void StartStep(Task& step, const Handle& handle);
    void Walk(Task& step, float dt);
    // True when the walk along the first point ends this update's walking.
    bool WalkToward(Task& step, float& budget);
    void BeginAction(Task& step, const Handle& handle);
    void RunAction(Task& step, const Handle& handle, Array<Handle>& list, float dt);
    void SelectAnimation(const String& action);
    void FireStart(Task& step, const Handle& handle);
};

// Single steps for job work lists.
Handle NewMoveTask(const Handle& unit, const Handle& target);
Handle NewActionTask(const Handle& unit, float duration);
Handle NewNamedTask(const Handle& unit, const String& action, float duration);

} // namespace Game
