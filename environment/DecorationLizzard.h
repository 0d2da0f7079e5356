#pragma once

#include "environment/DecorationAnimal.h"
#include "objects/OrientedAnimation.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A lizard walking about its area in eight headings, turning back at the
// edges and now and then taking a new heading. The pointer finds it, but it
// shows no highlight.
class DecorationLizzard : public DecorationAnimal {
public:
    explicit DecorationLizzard(ObjectEditor* type);

    // One look whatever the variant.
    static bool HasVariant(int32_t) { return true; }

    // Both direction sets, the first heading, the walk area with the lizard
    // in its middle, and the pointer flags.
    void Init(ObjectEditor* type);
    void Update(float dt) override;
    // The touch rectangle at the placed point.
    void UpdateBounds() override;
    // The current set's heading at the walk position.
    void Draw(Renderer* renderer) override;
    // A new heading for the next 2 s.
    void PickAction() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    HandleOf<OrientedAnimation> walkSet;
    HandleOf<OrientedAnimation> colourSet;
    HandleOf<OrientedAnimation> currentSet;
    // The sprite's top-left corner from the placed point.
    float walkX = 0.0f;
    float walkY = 0.0f;

private:
    // One step on in the heading, or one back with the opposite heading
    // when the edge is reached.
    void Walk(float dt);
};

} // namespace Game
