#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// A wrecked boat afloat: the hull and four pieces of debris at one placement,
// each bobbing gently out of step with the others.
class BrokenBoat : public GameObject {
public:
    BrokenBoat();
    ~BrokenBoat() override;

    void Update(float dt) override;
    // The shared sprite bounds of the hull, not the debris.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> boat;
    Array<HandleOf<Animation>> debris;
    float bobTime = 0.0f;

private:
    void Init();
};

} // namespace Game
