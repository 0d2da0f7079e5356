#pragma once

#include "hud/Bonus.h"

namespace Game {

// Faster walking: the workers' walk speed times the bonus's value.
class SpeedBonus : public Bonus {
public:
    SpeedBonus();

    void Init();
    void Start(Handle at) override;
    void Stop() override;
};

} // namespace Game
