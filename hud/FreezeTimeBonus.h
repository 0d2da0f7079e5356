#pragma once

#include "hud/Bonus.h"

namespace Game {

// The level clock stands still for the duration and the time panel shows
// ice, which starts to melt shortly before the clock runs again.
class FreezeTimeBonus : public Bonus {
public:
    FreezeTimeBonus();

    void Init();
    void Update(float dt) override;
    void Start(Handle at) override;
    // Without the stop sound.
    void Stop() override;
};

} // namespace Game
