/*
 * Gives scenery animals their shared animation handling: loading, varied timing, playing and
 * drawing whichever animation is current. LoadIdleAndActions has to run before UpdateIdleOrAction,
 * which plays the current animation and switches only when a cycle ends. Each action leads back to
 * idle, so two actions never follow each other directly.
 */
#include "environment/DecorationAnimal.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "framework/core/String.h"
#include "framework/render/Color.h"
#include "framework/render/Random.h"

namespace Game {

namespace {

// Seconds of the elk's and the goose's random idle phase.
constexpr float kRestlessPhase = 4.0f;

} // namespace

HandleOf<Animation> NewAnimationIn(const char* folder, const char* name)
{
    // No separator is put in between, so the folder has to end with its own backslash.
    return NewAnimation(String(folder) + String(name));
}

bool DecorationAnimal::Advance(Animation& animation, float dt)
{
    // The old frame has to be saved before UpdateFrame replaces it.
    animation.previousFrame = animation.frame;
    animation.elapsed += dt;
    animation.UpdateFrame();
    return animation.IsCycleDone();
}

void DecorationAnimal::ScaleFrameTime(Animation& animation, float low, float high)
{
    // With 0.75 and 1.0, a loaded frame time of 0.1 ends between 0.075 and 0.1, so the animal
    // plays at the drawn pace or somewhat faster.
    animation.frameTime = Random::Float(low * animation.frameTime, high * animation.frameTime);
}

void DecorationAnimal::MoveOn(Animation& animation, float seconds)
{
    animation.previousFrame = animation.frame;
    animation.elapsed += seconds;
    animation.UpdateFrame();
}

void DecorationAnimal::StartPhase(Animation& animation, float most)
{
    MoveOn(animation, Random::Float(0.0f, most));
}

void DecorationAnimal::TakeWalkArea(const ObjectEditor& type)
{
    x = type.TouchX;
    y = type.TouchY;
    w = type.TouchWidth;
    h = type.TouchHeight;
}

bool DecorationAnimal::IsCurrent(const HandleOf<Animation>& animation) const
{
    // Compares the animation objects themselves, so two animations loaded from the same path would
    // still count as different.
    return current.Get() == animation.Get();
}

void DecorationAnimal::DrawAnimation(Renderer* renderer, Animation& animation,
                                     const FloatPoint& shift)
{
    if (!animation.sprite) {
        return;
    }
    // Works the frame out again from the elapsed time, so a rewind or a phase shift made since the
    // last update shows at once.
    animation.UpdateFrame();
    const FloatPoint at = PlacedPosition();
    animation.Draw(renderer, {at.x + shift.x, at.y + shift.y}, Color::White);
}

void DecorationAnimal::Draw(Renderer* renderer)
{
    if (current) {
        DrawAnimation(renderer, *current, {});
    }
}

void DecorationAnimal::LoadIdleAndActions(const char* folder, const char* const (&names)[3],
                                          HandleOf<Animation>& idle, HandleOf<Animation>& first,
                                          HandleOf<Animation>& second)
{
    idle = NewAnimationIn(folder, names[0]);
    first = NewAnimationIn(folder, names[1]);
    second = NewAnimationIn(folder, names[2]);
    ScaleFrameTime(*idle, 0.75f, 1.0f);
    StartPhase(*idle, kRestlessPhase);
    ScaleFrameTime(*first, 0.75f, 1.0f);
    ScaleFrameTime(*second, 0.75f, 1.0f);
    current = idle;
}

void DecorationAnimal::UpdateIdleOrAction(float dt, const HandleOf<Animation>& idle,
                                          const HandleOf<Animation>& common,
                                          const HandleOf<Animation>& rare)
{
    // Until the cycle ends nothing is chosen and no random number is drawn.
    if (!current || !Advance(*current, dt)) {
        return;
    }
    if (IsCurrent(idle)) {
        // Of the six values, 0 to 2 keep the idle animation, 3 and 4 start the common action and 5
        // the rare one: chances of 1/2, 1/3 and 1/6.
        const int32_t draw = Random::Int(0, 5);
        if (draw == 3 || draw == 4) {
            current = common;
        } else if (draw == 5) {
            current = rare;
        }
    } else {
        current = idle;
    }
    // Also needed for a repeated idle and for an action played before, since each animation keeps
    // its elapsed time from its last use.
    current->Rewind();
}

} // namespace Game
