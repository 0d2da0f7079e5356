#pragma once

#include "environment/DecorationAnimal.h"

#include <array>
#include <cstdint>
#include <span>

namespace Game {

class ObjectEditor;

// A decorative animal that moves about inside its walk area, the type's
// touch rectangle from the placed point: it rests or walks one cycle at a
// time, bouncing off the area's edges.
class DecorationWalker : public DecorationAnimal {
public:
    enum Move : int8_t { Idle, Eat, North, NorthEast, East, SouthEast, South, kMoves };
    // What a drawn value chooses: the animation and, for a move, its mirror
    // flag (west-facing when set).
    struct Choice {
        Move move;
        bool mirror;
    };

    // Rest or move one cycle, then choose again.
    void Update(float dt) override;
    // The touch rectangle at the placed point.
    void UpdateBounds() override;
    // The current animation at the walk position.
    void Draw(Renderer* renderer) override;
    // Draws a value and takes its choice; resting keeps the way it faced.
    void PickAction() override;

    // The move's animation, empty when the animal has none.
    HandleOf<Animation>& Slot(Move move) { return animations[size_t(move)]; }

    std::array<HandleOf<Animation>, kMoves> animations;
    Move currentMove = Idle;
    // From the placed point.
    float walkX = 0.0f;
    float walkY = 0.0f;

protected:
    // Points per second and the choices by drawn value (0 to size - 1).
    DecorationWalker(float speed, std::span<const Choice> choices);

    // The first choice, then the walk area (not yet at the placed point)
    // with the animal in its middle.
    void FinishInit(ObjectEditor* type);
    void Take(const Choice& choice);
    // The diagonal and straight moves with their edge tests, after the step.
    void Walk(float dt);
    // Along x: reversing at the side edges flips the mirror flag.
    void StepX(float amount);
    // Up to the top edge, then on as move ne's counterpart.
    void StepDiagonal(float amount, bool up);

    float speed;
    std::span<const Choice> choices;
};

} // namespace Game
