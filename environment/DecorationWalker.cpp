/*
 * Moves a decorative animal around a rectangle, one animation cycle at a time. Update advances the
 * current animation; when its cycle ends, PickAction draws a choice and Take switches to it,
 * otherwise Walk shifts the position and turns the animal at the edges. The fields currentMove and
 * current have to change together, since Walk branches on the first while StepX reads and flips
 * the mirror flag of the second.
 */
#include "environment/DecorationWalker.h"

#include "descriptors/ObjectEditor.h"
#include "framework/render/Random.h"

namespace Game {

namespace {

// A diagonal step covers the distance over both axes.
constexpr float kDiagonalDivisor = 1.4f;

} // namespace

DecorationWalker::DecorationWalker(float speed, std::span<const Choice> choices)
    : speed(speed), choices(choices)
{
}

void DecorationWalker::FinishInit(ObjectEditor* type)
{
    PickAction();
    TakeWalkArea(*type);
    walkX = type->TouchX + type->TouchWidth * 0.5f;
    walkY = type->TouchY + type->TouchHeight * 0.5f;
}

void DecorationWalker::PickAction()
{
    // The upper bound is the last index, so the list of choices must hold at least one entry.
    const int32_t draw = Random::Int(0, int32_t(choices.size()) - 1);
    Take(choices[size_t(draw)]);
}

void DecorationWalker::Take(const Choice& choice)
{
    const bool resting = choice.move == Idle || choice.move == Eat;
    // Read before current is replaced, because every slot's animation carries its own mirror flag
    // and a rest takes over the last one.
    const bool facedWest = current && current->mirrorX;
    currentMove = choice.move;
    current = Slot(choice.move);
    if (current) {
        current->mirrorX = resting ? facedWest : choice.mirror;
    }
}

void DecorationWalker::Update(float dt)
{
    if (!current) {
        return;
    }
    if (Advance(*current, dt)) {
        PickAction();
        current->Rewind();
        return;
    }
    Walk(dt);
}

void DecorationWalker::Walk(float dt)
{
    const float straight = speed * dt;
    // At speed 50 and dt 0.1 a straight step is 5 points and a diagonal one about 3.57 on each
    // axis, which again covers about 5.
    const float diagonal = straight / kDiagonalDivisor;
    switch (currentMove) {
    case East:
        StepX(straight);
        break;
    case NorthEast:
        StepDiagonal(diagonal, true);
        break;
    case SouthEast:
        StepDiagonal(diagonal, false);
        break;
    case North:
        walkY -= straight;
        if (walkY < 0.0f) {
            currentMove = South;
            current = Slot(South);
        }
        break;
    case South:
        walkY += straight;
        if (walkY > h) {
            currentMove = North;
            current = Slot(North);
        }
        break;
    default:
        break;
    }
}

void DecorationWalker::StepX(float amount)
{
    Animation& animation = *current;
    // The mirror flag doubles as the direction of travel. The edge is tested after the step, so
    // the animal may stand up to one step outside before it turns back.
    if (animation.mirrorX) {
        walkX -= amount;
        if (walkX < 0.0f) {
            animation.mirrorX = false;
        }
    } else {
        walkX += amount;
        if (walkX > w) {
            animation.mirrorX = true;
        }
    }
}

void DecorationWalker::StepDiagonal(float amount, bool up)
{
    // Goes first because it works on the current animation, which the vertical part below may
    // replace.
    StepX(amount);
    // The other diagonal goes on from where it stood, with its own flag.
    if (up) {
        walkY -= amount;
        if (walkY < 0.0f) {
            currentMove = SouthEast;
            current = Slot(SouthEast);
        }
    } else {
        walkY += amount;
        if (walkY > h) {
            currentMove = NorthEast;
            current = Slot(NorthEast);
        }
    }
}

void DecorationWalker::UpdateBounds()
{
    FitToTouchRect();
}

void DecorationWalker::Draw(Renderer* renderer)
{
    if (current) {
        DrawAnimation(renderer, *current, {walkX, walkY});
    }
}

} // namespace Game
