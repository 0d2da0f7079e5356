/*
 * Shows a druid who plays his standing animation over and over and takes no input. The stand
 * animation is shared by both handles, so the bounds measured from one fit the picture drawn from
 * the other.
 */
#include "npcs/BoilerDruid.h"

#include "objects/Animation.h"

namespace Game {

BoilerDruid::BoilerDruid()
{
    Init();
}

BoilerDruid::~BoilerDruid()
{
    current.Release();
    stand.Release();
}

void BoilerDruid::Init()
{
    stand = NewAnimation("Data\\Images\\druid\\stand\\sw");
    current = stand;
    acceptsTouch = hoverHighlight = selectable = false;
}

void BoilerDruid::Update(float dt)
{
    MapObject::Update(dt);
    Animation& animation = *current;
    animation.previousFrame = animation.frame;
    animation.elapsed += dt;
    animation.UpdateFrame();
    // After a full cycle the time, both frame numbers and the cycle count go back to zero
    // together, so the next one starts from the first frame.
    if (animation.IsCycleDone()) {
        animation.elapsed = 0.0f;
        animation.frame = animation.previousFrame = animation.cycles = 0;
    }
}

void BoilerDruid::UpdateBounds()
{
    FitToSprite(PlacedPosition(), stand.Get());
}

void BoilerDruid::Draw(Renderer* renderer)
{
    current->Draw(renderer, PlacedPosition(), Color::White);
}

} // namespace Game
