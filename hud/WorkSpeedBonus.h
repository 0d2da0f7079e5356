#pragma once

#include "hud/Bonus.h"

namespace Game {

// Faster work steps of the workers.
class WorkSpeedBonus : public Bonus {
public:
    WorkSpeedBonus();

    void Init();
    void Start(Handle at) override;
    void Stop() override;
};

} // namespace Game
