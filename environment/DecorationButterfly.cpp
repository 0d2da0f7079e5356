/*
 * Sets up a butterfly on top of DecorationWalker, with two animations, fast wing beats and a
 * random time for each heading. Update plays the animation and walks until the heading's time is
 * up and a wing cycle has ended, then picks the next heading.
 */
#include "environment/DecorationButterfly.h"

#include "descriptors/ObjectEditor.h"
#include "framework/render/Random.h"

namespace Game {

namespace {

constexpr const char* kButterflyFolders[] = {
    "data\\images\\objects\\Decorations\\Butterflies\\Butterfly1\\",
    "data\\images\\objects\\Decorations\\Butterflies\\Butterfly2\\",
    "data\\images\\objects\\Decorations\\Butterflies\\Butterfly3\\",
};
constexpr float kButterflySpeed = 20.0f;
// Wings beat about twice as fast as drawn.
constexpr float kButterflyBeatFaster = 0.5f;
constexpr float kShortestHeading = 3.0f;
constexpr float kLongestHeading = 6.0f;
// Only NorthEast and SouthEast occur here, each with both flag values, so Init has just these two
// slots to load.
constexpr DecorationWalker::Choice kButterflyChoices[] = {
    {DecorationWalker::NorthEast, false},
    {DecorationWalker::SouthEast, false},
    {DecorationWalker::NorthEast, true},
    {DecorationWalker::SouthEast, true},
};

} // namespace

DecorationButterfly::DecorationButterfly(ObjectEditor* type)
    : DecorationWalker(kButterflySpeed, kButterflyChoices)
{
    Init(type);
}

void DecorationButterfly::Init(ObjectEditor* type)
{
    // Checked first because the variant is the index into the folder table.
    if (!HasVariant(type->Variant)) {
        return;
    }
    const char* folder = kButterflyFolders[type->Variant];
    Slot(NorthEast) = NewAnimationIn(folder, "ne");
    Slot(SouthEast) = NewAnimationIn(folder, "se");
    for (Move move : {NorthEast, SouthEast}) {
        // Together the two factors leave 0.375 to 0.5 of the loaded frame time, drawn separately
        // for each slot.
        ScaleFrameTime(*Slot(move), 0.75f, 1.0f);
        Slot(move)->frameTime *= kButterflyBeatFaster;
    }
    FinishInit(type);
}

void DecorationButterfly::PickAction()
{
    DecorationWalker::PickAction();
    // Set after the base class has picked, so this draw is the duration that stands.
    actionTime = Random::Float(kShortestHeading, kLongestHeading);
}

void DecorationButterfly::Update(float dt)
{
    if (!current) {
        return;
    }
    const bool ended = Advance(*current, dt);
    actionTime -= dt;
    // Time usually runs out in the middle of a cycle; actionTime then goes below zero and the turn
    // waits for the cycle's end. The update that turns takes no step.
    if (ended && actionTime <= 0.0f) {
        PickAction();
        current->Rewind();
        return;
    }
    Walk(dt);
}

} // namespace Game
