#pragma once

#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

class ObjectEditor;

// A water-lily leaf or flower bobbing gently on the water. A variant with no
// picture draws nothing and keeps an empty rectangle.
class Lily : public GameObject {
public:
    explicit Lily(ObjectEditor* type);

    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> animation;
    float bobPhase = 0.0f;
};

} // namespace Game
