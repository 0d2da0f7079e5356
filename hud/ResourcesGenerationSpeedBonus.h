#pragma once

#include "hud/Bonus.h"

namespace Game {

// Faster production of houses, factories and the main building.
class ResourcesGenerationSpeedBonus : public Bonus {
public:
    ResourcesGenerationSpeedBonus();

    void Init();
    void Start(Handle at) override;
    void Stop() override;
};

} // namespace Game
