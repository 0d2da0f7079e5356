/*
 * Sets up a rabbit for the shared walker, with the variant choosing between two folders of
 * like-named pictures. The base gets the speed and choices before Init fills the slots.
 */
#include "environment/DecorationRabbit.h"

#include "descriptors/ObjectEditor.h"

namespace Game {

namespace {

constexpr const char* kRabbitFolders[] = {
    "data\\images\\objects\\Decorations\\Rabbits\\Rabbit1\\",
    "data\\images\\objects\\Decorations\\Rabbits\\Rabbit2\\",
};
constexpr float kRabbitSpeed = 40.0f;
// Eight of the fifteen rows are Idle, one is Eat and six are moves, so an even draw would move the
// rabbit in two picks out of five.
constexpr DecorationWalker::Choice kRabbitChoices[] = {
    {DecorationWalker::Idle, false},     {DecorationWalker::Idle, false},
    {DecorationWalker::Idle, false},     {DecorationWalker::Idle, false},
    {DecorationWalker::Idle, false},     {DecorationWalker::Idle, false},
    {DecorationWalker::Idle, false},     {DecorationWalker::Idle, false},
    {DecorationWalker::Eat, false},      {DecorationWalker::NorthEast, false},
    {DecorationWalker::East, false},     {DecorationWalker::SouthEast, false},
    {DecorationWalker::NorthEast, true}, {DecorationWalker::East, true},
    {DecorationWalker::SouthEast, true},
};

} // namespace

DecorationRabbit::DecorationRabbit(ObjectEditor* type)
    : DecorationWalker(kRabbitSpeed, kRabbitChoices)
{
    Init(type);
}

void DecorationRabbit::Init(ObjectEditor* type)
{
    // Has to come before the lookup, since the variant is used directly as an index into
    // kRabbitFolders.
    if (!HasVariant(type->Variant)) {
        return;
    }
    const char* folder = kRabbitFolders[type->Variant];
    Slot(Idle) = NewAnimationIn(folder, "idle");
    Slot(Eat) = NewAnimationIn(folder, "eat");
    Slot(East) = NewAnimationIn(folder, "move_e");
    Slot(NorthEast) = NewAnimationIn(folder, "move_ne");
    Slot(SouthEast) = NewAnimationIn(folder, "move_se");
    ScaleFrameTime(*Slot(Idle), 0.75f, 1.0f);
    ScaleFrameTime(*Slot(Eat), 0.75f, 1.0f);
    // Left to the end because it makes the first choice from slots that must already hold their
    // pictures.
    FinishInit(type);
}

} // namespace Game
