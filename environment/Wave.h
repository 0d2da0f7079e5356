#pragma once

#include "descriptors/GameObjectEditor.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatPoint.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

class ObjectEditor;

// A placed wave that rolls towards the shore again and again: it swells,
// drifts along its rotation and fades, then rests until its next run. The
// main sprite's elapsed time is its clock.
class Wave : public GameObject {
public:
    // The look at a clock value t of a run (0..3 clock units).
    struct Look {
        FloatPoint drift;
        float alpha;
        float scale;
        // The second sprite shows by 1 - fade.
        float fade;
    };

    Wave(ObjectEditor* type, GameObjectEditor* instance);

    static Look LookAt(float t, float rotation);

    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DrawBounds(Renderer* renderer, Color colour, float width) override;

    float clockRate = 1.5f;
    HandleOf<Animation> primaryAnimation;
    HandleOf<Animation> secondaryAnimation;
};

} // namespace Game
