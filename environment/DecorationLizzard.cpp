/*
 * Walks a lizard about its area with a set of eight directional pictures. Update advances the
 * picture of the current heading, steps in the frames that don't finish its cycle, and lets the
 * heading be redrawn only when a cycle is done. walkX and walkY hold the offset that Draw adds to
 * the placed point. currentDirection indexes both the pictures and kLizardHeadings, so the two
 * must keep the same order.
 */
#include "environment/DecorationLizzard.h"

#include "descriptors/ObjectEditor.h"
#include "framework/core/New.h"
#include "framework/core/String.h"
#include "framework/render/Random.h"
#include "objects/WestMirroredSet.h"

#include <array>

namespace Game {

namespace {

constexpr float kLizardSpeed = 20.0f;
constexpr float kLizardDiagonalDivisor = 1.4f;
constexpr float kLizardFirstHeading = 3.0f;
constexpr float kLizardHeading = 2.0f;

// Per heading: the x and y of a step forward (straight 1, diagonal 1 on
// each axis).
struct LizardHeading {
    int8_t dx;
    // Negative is north, since y grows down the screen.
    int8_t dy;
};
// Clockwise from north, which puts the opposite heading four places on; Walk relies on this to
// turn round.
constexpr std::array<LizardHeading, OrientedAnimation::kDirections> kLizardHeadings = {{
    {0, -1},
    {1, -1},
    {1, 0},
    {1, 1},
    {0, 1},
    {-1, 1},
    {-1, 0},
    {-1, -1},
}};

HandleOf<OrientedAnimation> NewLizardSet(const char* folder)
{
    HandleOf<OrientedAnimation> set = NewWestMirroredSet(String(folder));
    set->sharedTime = Random::Float(0.0f, 1.0f);
    // One factor serves the whole set, based on the first picture's frame time, so a turn doesn't
    // change the pace.
    set->SetFrameTime(set->Slot(0)->frameTime * Random::Float(0.75f, 1.25f));
    return set;
}

} // namespace

DecorationLizzard::DecorationLizzard(ObjectEditor* type)
{
    Init(type);
}

void DecorationLizzard::Init(ObjectEditor* type)
{
    walkSet = NewLizardSet("Data\\Images\\objects\\decorations\\lizzard\\walk\\");
    // Built as the colour look, though nothing ever shows it.
    colourSet = NewLizardSet("Data\\Images\\objects\\decorations\\lizzard\\color\\");
    currentSet = walkSet;
    PickAction();
    // Has to follow PickAction, which sets the shorter 2 s.
    actionTime = kLizardFirstHeading;
    const Animation& north = *currentSet->Slot(0);
    TakeWalkArea(*type);
    // With TouchX 10, a width of 200 and a picture 40 wide, this gives 10 + 100 - 20 = 90.
    walkX = type->TouchX + type->TouchWidth * 0.5f - north.GetWidth() * 0.5f;
    walkY = type->TouchY + type->TouchHeight * 0.5f - north.GetHeight() * 0.5f;
    acceptsTouch = true;
    hoverHighlight = false;
}

void DecorationLizzard::PickAction()
{
    actionTime = kLizardHeading;
    currentSet->currentDirection = Random::Int(0, 7);
    current = HandleOf<Animation>(currentSet->directions.At(currentSet->currentDirection));
}

void DecorationLizzard::Update(float dt)
{
    actionTime -= dt;
    OrientedAnimation& set = *currentSet;
    set.Advance(set.currentDirection, dt);
    const bool walking = currentSet.Get() == walkSet.Get();
    if (set.Slot(set.currentDirection)->IsCycleDone()) {
        if (walking) {
            // Once the time is up, each finished cycle has one chance in four to turn, so a
            // heading usually outlasts its 2 s.
            if (actionTime < 0.0f && Random::Int(0, 3) == 0) {
                PickAction();
            }
            walkSet->Reset();
        }
        return;
    }
    if (walking) {
        Walk(dt);
    }
}

void DecorationLizzard::Walk(float dt)
{
    OrientedAnimation& set = *currentSet;
    const LizardHeading heading = kLizardHeadings[size_t(set.currentDirection)];
    // The edge test comes before the step.
    const bool xFree = heading.dx == 0 || (heading.dx > 0 ? walkX < w : walkX > 0.0f);
    const bool yFree = heading.dy == 0 || (heading.dy > 0 ? walkY < h : walkY > 0.0f);
    const bool diagonal = heading.dx != 0 && heading.dy != 0;
    const float step = kLizardSpeed * dt / (diagonal ? kLizardDiagonalDivisor : 1.0f);
    // One blocked axis reverses both. Going north-east, direction 1, with walkY at 0, the step
    // goes south-west and the direction becomes (1 + 4) % 8 = 5.
    const float sign = xFree && yFree ? 1.0f : -1.0f;
    walkX += sign * step * float(heading.dx);
    walkY += sign * step * float(heading.dy);
    if (sign < 0.0f) {
        set.currentDirection = (set.currentDirection + OrientedAnimation::kDirections / 2) %
                               OrientedAnimation::kDirections;
    }
}

void DecorationLizzard::UpdateBounds()
{
    FitToTouchRect();
}

void DecorationLizzard::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    currentSet->Draw(renderer, {at.x + walkX, at.y + walkY}, Handle());
}

void DecorationLizzard::OnMouseEnter()
{
    isHovered = true;
}

void DecorationLizzard::OnMouseLeave()
{
    isHovered = false;
}

} // namespace Game
