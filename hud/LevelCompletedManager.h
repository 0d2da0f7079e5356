#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// What happens on a level screen between the win (or the loss) and the
// result window: the level falls silent, the settlers gather (or sail away),
// the caption shows with fireworks and the result window opens.
class LevelCompletedManager : public GameObject {
public:
    explicit LevelCompletedManager(bool failedVariant);

    // Does nothing after its first call.
    void Start();
    void NextPhase();
    void Update(float dt) override;

    // The evacuation ships sail in; each docking gathers the settlers.
    void SendShips();
    void OnShipDocked(Handle ship);
    void GatherWorkers();
    void CollectWorkers(Array<Handle>& workers);
    void CollectTargets(Array<Handle>& targets);
    // The target with the shortest route for the worker; ties keep the
    // earlier one. Null when none is reachable.
    Handle FindNearestTarget(const Handle& worker, const Array<Handle>& targets);
    // The last step of a gathering walk has begun: the settler is there.
    void OnWorkerArrived(Handle task);

    // Released in the reverse of this order.
    Handle dialog;
    Handle label;
    Array<Handle> list;
    bool failed = false;
    bool started = false;
    int32_t phase = -1;
    int32_t workersPending = 99;
    float phaseTimer = 0.0f;

private:
    void SilenceLevel();
    void PlayEndingSounds();
    // "GateUnlock": every exit gate of the level swings open.
    void OpenGates();
    void ShowLabel();
    void ShowDialog();
    // About one every 0.1 s while the caption shows.
    void LaunchFireworks(float dt);
    Handle ChooseTarget(const Handle& worker, Array<Handle>& targets);
    void AddGatheringSteps(const Handle& worker, const Handle& target, int32_t workerCount);
    void OnBoarded(Handle task);
};

} // namespace Game
