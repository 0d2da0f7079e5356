#pragma once

#include "framework/core/HandleOf.h"
#include "objects/GameObject.h"

namespace Game {

class Animation;
class ObjectEditor;

// A settler the head hunter holds: in prison, out of step with the others,
// until the head hunter's second talk makes him happy.
class HeadHuntersVictim : public GameObject {
public:
    static bool HasVariant(int32_t variant) { return variant == 0 || variant == 1; }

    explicit HeadHuntersVictim(const ObjectEditor* type);
    ~HeadHuntersVictim() override;

    // Variant 1 faces the other way.
    void Init(const ObjectEditor* type);
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> current;
    HandleOf<Animation> prison;
    HandleOf<Animation> happy;
};

} // namespace Game
