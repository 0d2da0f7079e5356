/*
 * Shows a captive through one of two animations, prison or happy. current refers to whichever is
 * in use, and updating, bounds and drawing go through it alone, so another object changes the look
 * by reassigning current, as HeadHunter does.
 */
#include "npcs/HeadHuntersVictim.h"

#include "descriptors/ObjectEditor.h"
#include "framework/core/New.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"

namespace Game {

namespace {

HandleOf<Animation> NewVictimAnimation(const char* path, bool mirror)
{
    HandleOf<Animation> animation = New<Animation>();
    animation->Load(String(path), mirror);
    return animation;
}

} // namespace

HeadHuntersVictim::HeadHuntersVictim(const ObjectEditor* type)
{
    Init(type);
}

HeadHuntersVictim::~HeadHuntersVictim()
{
    happy.Release();
    prison.Release();
    current.Release();
}

void HeadHuntersVictim::Init(const ObjectEditor* type)
{
    const bool mirror = type->Variant == 1;
    prison = NewVictimAnimation("data\\images\\kelvor\\prison", mirror);
    happy = NewVictimAnimation("data\\images\\kelvor\\happy1", mirror);
    prison->playMode = Animation::PingPong;
    current = prison;
    const int32_t frames = prison->sprite ? prison->sprite->FrameCount() : 0;
    // A random start within one pass of the frames keeps captives out of step: 10 frames of 0.1 s
    // would start anywhere from 0 to 1 s. Without a sprite the range shrinks to 0.
    prison->elapsed = Random::Float(0.0f, static_cast<float>(frames) * prison->frameTime);
    prison->previousFrame = prison->frame;
    prison->UpdateFrame();
}

void HeadHuntersVictim::Update(float dt)
{
    current->elapsed += dt;
    current->previousFrame = current->frame;
    current->UpdateFrame();
}

void HeadHuntersVictim::UpdateBounds()
{
    FitToSprite(PlacedPosition(), current.Get());
}

void HeadHuntersVictim::Draw(Renderer* renderer)
{
    current->Draw(renderer, PlacedPosition(), Color::White);
}

} // namespace Game
