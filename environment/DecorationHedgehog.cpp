/*
 * Sets up a hedgehog for the shared walker, with its speed, its table of choices and one picture
 * for each slot the table names.
 */
#include "environment/DecorationHedgehog.h"

namespace Game {

namespace {

constexpr const char* kHedgehogFolder =
    "data\\images\\objects\\Decorations\\Hedgehogs\\Hedgehog1\\";
constexpr float kHedgehogSpeed = 10.0f;
constexpr float kHedgehogPhase = 4.0f;
// Three rows of nine rest, so an even draw would rest one time in three. A row added for another
// slot, such as North, needs that slot filled in Init.
constexpr DecorationWalker::Choice kHedgehogChoices[] = {
    {DecorationWalker::Idle, false},     {DecorationWalker::Idle, false},
    {DecorationWalker::Idle, false},     {DecorationWalker::NorthEast, false},
    {DecorationWalker::East, false},     {DecorationWalker::SouthEast, false},
    {DecorationWalker::NorthEast, true}, {DecorationWalker::East, true},
    {DecorationWalker::SouthEast, true},
};

} // namespace

DecorationHedgehog::DecorationHedgehog(ObjectEditor* type)
    : DecorationWalker(kHedgehogSpeed, kHedgehogChoices)
{
    Init(type);
}

void DecorationHedgehog::Init(ObjectEditor* type)
{
    Slot(Idle) = NewAnimationIn(kHedgehogFolder, "idle");
    Slot(East) = NewAnimationIn(kHedgehogFolder, "move_e");
    Slot(NorthEast) = NewAnimationIn(kHedgehogFolder, "move_ne");
    Slot(SouthEast) = NewAnimationIn(kHedgehogFolder, "move_se");
    ScaleFrameTime(*Slot(Idle), 0.75f, 1.0f);
    StartPhase(*Slot(Idle), kHedgehogPhase);
    // Needs the slots filled first, since it makes the first choice.
    FinishInit(type);
}

} // namespace Game
