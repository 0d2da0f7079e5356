/*
 * Plays an eagle over a still nest: one of two animations is current, and when Advance reports its
 * end, Update has PickAction choose the next. Init has to load the pictures before it calls
 * PickAction, which dereferences its choice. Nest and snow get no Advance here, so they stand
 * still.
 */
#include "environment/DecorationEagleNest.h"

#include "descriptors/GameObjectEditor.h"
#include "framework/render/Random.h"

namespace Game {

namespace {

constexpr float kIdleSlower = 1.5f;
constexpr float kHappySlower = 1.25f;
constexpr float kEagleMoveOn = 3.0f;

} // namespace

DecorationEagleNest::DecorationEagleNest(ObjectEditor* type)
{
    Init(type);
}

void DecorationEagleNest::Init(ObjectEditor*)
{
    idle = NewAnimation("Data\\Images\\objects\\decorations\\eaglenest\\idle");
    happy = NewAnimation("Data\\Images\\objects\\decorations\\eaglenest\\happy");
    nest = NewAnimation("data\\images\\objects\\decorations\\eaglenest\\nest");
    snow = NewAnimation("data\\images\\objects\\decorations\\eaglenest\\snow");
    idle->frameTime *= kIdleSlower;
    happy->frameTime *= kHappySlower;
    PickAction();
}

void DecorationEagleNest::PickAction()
{
    // Of the thirteen values 0 to 12 only 12 gives happy, so about one pick in thirteen.
    current = Random::Int(0, 12) == 12 ? happy : idle;
    // Moved on from wherever it stood, not restarted.
    StartPhase(*current, kEagleMoveOn);
}

void DecorationEagleNest::Update(float dt)
{
    if (Advance(*current, dt)) {
        PickAction();
    }
}

void DecorationEagleNest::UpdateBounds()
{
    // Idle's box is used while happy plays too, so a new pick doesn't change the bounds.
    FitToSprite(PlacedPosition(), idle.Get());
}

void DecorationEagleNest::Draw(Renderer* renderer)
{
    DrawAnimation(renderer, *nest, {});
    if (instanceDescriptor != nullptr && instanceDescriptor->Snow) {
        DrawAnimation(renderer, *snow, {});
    }
    DrawAnimation(renderer, *current, {});
}

} // namespace Game
