#pragma once

#include "hud/Bonus.h"

namespace Game {

// One more worker for the duration; afterwards the first idle one leaves the
// settlement, and the jobs the smaller settlement can no longer staff are
// cancelled first.
class ExtraWorkerBonus : public Bonus {
public:
    ExtraWorkerBonus();

    void Init();
    void Update(float dt) override;
    void Start(Handle at) override;
    void Stop() override;

    // A worker is to be taken back as soon as one is idle.
    bool removalPending = false;

private:
    void TakeBackIdleWorker();
};

} // namespace Game
