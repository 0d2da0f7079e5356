/*
 * Sets up a stoat on top of the shared walker. The constructor passes the speed and a table of
 * choices to the base, then Init fills four animation slots, adjusts their timing and ends with
 * FinishInit. That call makes the first choice and takes its animation from the slots, so it has
 * to come last.
 */
#include "environment/DecorationStoat.h"

namespace Game {

namespace {

constexpr const char* kStoatFolder = "data\\images\\objects\\Decorations\\Stoats\\Stoat1\\";
constexpr float kStoatSpeed = 50.0f;
constexpr float kStoatPhase = 4.0f;
// Its runs play twice as fast as drawn.
constexpr float kStoatRunFaster = 0.5f;
// Eleven equally likely entries, five of them Idle: a rest comes up 5 times in 11, each move with
// its mirror flag once in 11. North, South and Eat are left out because Init fills no slots for
// them.
constexpr DecorationWalker::Choice kStoatChoices[] = {
    {DecorationWalker::Idle, false},     {DecorationWalker::Idle, false},
    {DecorationWalker::Idle, false},     {DecorationWalker::Idle, false},
    {DecorationWalker::Idle, false},     {DecorationWalker::NorthEast, false},
    {DecorationWalker::East, false},     {DecorationWalker::SouthEast, false},
    {DecorationWalker::NorthEast, true}, {DecorationWalker::East, true},
    {DecorationWalker::SouthEast, true},
};

} // namespace

DecorationStoat::DecorationStoat(ObjectEditor* type) : DecorationWalker(kStoatSpeed, kStoatChoices)
{
    Init(type);
}

void DecorationStoat::Init(ObjectEditor* type)
{
    Slot(Idle) = NewAnimationIn(kStoatFolder, "idle");
    Slot(East) = NewAnimationIn(kStoatFolder, "move_e");
    Slot(NorthEast) = NewAnimationIn(kStoatFolder, "move_ne");
    Slot(SouthEast) = NewAnimationIn(kStoatFolder, "move_se");
    ScaleFrameTime(*Slot(Idle), 0.75f, 1.0f);
    StartPhase(*Slot(Idle), kStoatPhase);
    for (Move move : {East, NorthEast, SouthEast}) {
        Slot(move)->frameTime *= kStoatRunFaster;
    }
    FinishInit(type);
}

} // namespace Game
