/*
 * Sets up a frog for the shared walker: it passes a speed and a table of choices to the base, then
 * fills the picture slots that the table names. Moving and choosing are left to DecorationWalker.
 */
#include "environment/DecorationFrog.h"

namespace Game {

namespace {

constexpr float kFrogSpeed = 40.0f;
// Up to a quarter slower than drawn.
constexpr float kFrogSlowest = 1.25f;
// North and south only unmirrored; the mirrored moves run backwards.
constexpr DecorationWalker::Choice kFrogChoices[] = {
    {DecorationWalker::Idle, false},  {DecorationWalker::Idle, false},
    {DecorationWalker::Idle, false},  {DecorationWalker::Idle, false},
    {DecorationWalker::Idle, false},  {DecorationWalker::Idle, false},
    {DecorationWalker::Idle, false},  {DecorationWalker::Eat, false},
    {DecorationWalker::North, false}, {DecorationWalker::NorthEast, false},
    {DecorationWalker::East, false},  {DecorationWalker::SouthEast, false},
    {DecorationWalker::South, false}, {DecorationWalker::SouthEast, true},
    {DecorationWalker::East, true},   {DecorationWalker::NorthEast, true},
};

} // namespace

// Seven of the sixteen rows are Idle, one is Eat and eight are moves, so an even draw would keep
// the frog on its spot in half of its picks.
DecorationFrog::DecorationFrog(ObjectEditor* type) : DecorationWalker(kFrogSpeed, kFrogChoices)
{
    Init(type);
}

void DecorationFrog::Init(ObjectEditor* type)
{
    Slot(Idle) = NewAnimation("Data\\Images\\objects\\decorations\\frog\\idle");
    Slot(Eat) = NewAnimation("Data\\Images\\objects\\decorations\\frog\\eat");
    Slot(North) = NewAnimation("data\\images\\objects\\decorations\\frog\\move_n");
    Slot(NorthEast) = NewAnimation("data\\images\\objects\\decorations\\frog\\move_ne");
    Slot(East) = NewAnimation("data\\images\\objects\\decorations\\frog\\move_e");
    Slot(SouthEast) = NewAnimation("data\\images\\objects\\decorations\\frog\\move_se");
    Slot(South) = NewAnimation("data\\images\\objects\\decorations\\frog\\move_s");
    // Only resting and eating are rescaled; the moves keep the frame time they were loaded with.
    ScaleFrameTime(*Slot(Idle), kFrogSlowest, 1.0f);
    ScaleFrameTime(*Slot(Eat), kFrogSlowest, 1.0f);
    // Has to come last: the first choice made here may land on any slot in the table.
    FinishInit(type);
}

} // namespace Game
