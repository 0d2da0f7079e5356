#pragma once

#include "hud/Bonus.h"

namespace Game {

// More of every resource the units deliver.
class ResourcesX2Bonus : public Bonus {
public:
    ResourcesX2Bonus();

    void Init();
    void Start(Handle at) override;
    void Stop() override;
};

} // namespace Game
