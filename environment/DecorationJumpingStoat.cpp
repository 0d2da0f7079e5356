/*
 * Alternates between a timed idle and a single look or jump. Init loads the pictures, makes idle
 * current and draws its time; Update then counts that time down, draws an action once it is used
 * up, and goes back to idle when the action ends.
 */
#include "environment/DecorationJumpingStoat.h"

#include "framework/render/Random.h"

namespace Game {

namespace {

constexpr const char* kJumpingStoatFolder = "data\\images\\objects\\Decorations\\Stoats\\Stoat2\\";
constexpr float kShortestIdle = 3.0f;
constexpr float kLongestIdle = 10.0f;

} // namespace

DecorationJumpingStoat::DecorationJumpingStoat(ObjectEditor* type)
{
    Init(type);
}

void DecorationJumpingStoat::Init(ObjectEditor*)
{
    idle = NewAnimationIn(kJumpingStoatFolder, "idle");
    jump = NewAnimationIn(kJumpingStoatFolder, "jump");
    look = NewAnimationIn(kJumpingStoatFolder, "look");
    ScaleFrameTime(*idle, 0.75f, 1.0f);
    ScaleFrameTime(*look, 0.75f, 1.0f);
    ScaleFrameTime(*jump, 0.75f, 1.0f);
    current = idle;
    NewIdleTime();
}

void DecorationJumpingStoat::NewIdleTime()
{
    idleTime = Random::Float(kShortestIdle, kLongestIdle);
}

void DecorationJumpingStoat::Update(float dt)
{
    const bool ended = Advance(*current, dt);
    idleTime -= dt;
    // Returning here keeps a new action from being drawn in the frame that ends the last one.
    if (ended && !IsCurrent(idle)) {
        current = idle;
        NewIdleTime();
        return;
    }
    // Tested every frame: draws that keep it idle restart the idle play.
    if (IsCurrent(idle) && idleTime <= 0.0f) {
        // Draws 0 to 2 keep idle, 3 and 4 look, 5 jumps. Staying idle leaves idleTime spent, so
        // the next frame draws again.
        const int32_t draw = Random::Int(0, 5);
        if (draw == 3 || draw == 4) {
            current = look;
        } else if (draw == 5) {
            current = jump;
        }
        current->Rewind();
    }
}

void DecorationJumpingStoat::UpdateBounds()
{
    FitToSprite(PlacedPosition(), jump.Get());
}

} // namespace Game
