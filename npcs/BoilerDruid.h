#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

namespace Game {

class Animation;

// A druid figure standing by the boiler for the look of it: never clicked,
// always standing, no part in the brew.
class BoilerDruid : public MapObject {
public:
    BoilerDruid();
    ~BoilerDruid() override;

    void Init();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> current;
    HandleOf<Animation> stand;
};

} // namespace Game
