/*
 * Keeps a talker hidden until its goal group is complete, then fades it in while the cast
 * animation plays and opens it to clicks. Update moves the appearance between 0 and 1, and Draw
 * turns that value into alpha. The goal link gates the fade: once the finished talk has released
 * it, the appearance no longer changes.
 */
#include "npcs/Druid1.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "framework/render/Renderer.h"
#include "hud/GoalItem.h"
#include "objects/Animation.h"

#include <algorithm>

namespace Game {

namespace {

void RewindCast(Animation& animation)
{
    animation.elapsed = 0.0f;
    animation.frame = 0;
    animation.previousFrame = 0;
    animation.cycles = 0;
}

// One play of the animation, in seconds.
float PlayLength(const Animation& animation)
{
    const int32_t frames = animation.sprite ? animation.sprite->FrameCount() : 0;
    return static_cast<float>(frames) * animation.frameTime;
}

} // namespace

Druid1::Druid1()
{
    Init();
}

Druid1::~Druid1()
{
    teleportEffect.Release();
    standAnimation.Release();
    castAnimation.Release();
}

void Druid1::Init()
{
    SetUpTalker("npc_druid_1");
    castAnimation = NewAnimation("data\\images\\druid\\cast\\sw");
    standAnimation = NewAnimation("data\\images\\druid\\stand\\sw");
    figure = standAnimation;
    teleportEffect = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\druid_1_teleport.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\Druid_1\\teleport_particles")), true));
    goalLink = LevelGoal(kGoal);
    goalBound = true;
    selectable = acceptsTouch = questWanted = false;
    appearance = 0.0f;
}

void Druid1::Update(float dt)
{
    NPC::Update(dt);
    teleportEffect->anchor = {x + w / 2.0f, y + h / 2.0f};
    if (goalLink) {
        UpdateAppearance(dt);
    }
}

void Druid1::UpdateAppearance(float dt)
{
    auto* goal = ObjectAs<GoalItem>(goalLink);
    const bool groupDone = goal != nullptr && goal->IsGroupCompleted();
    // The clamp below returns exactly 0 when the fade runs all the way back, so the cast and the
    // effect can start afresh from there.
    if (appearance == 0.0f && groupDone) {
        figure = castAnimation;
        teleportEffect->Start(0.0f);
    }
    const float length = PlayLength(*castAnimation);
    // With 20 frames of 0.05 s one play lasts 1 s, so a dt of 0.1 adds 0.1. A cast without frames
    // appears in one step.
    const float step = length > 0.0f ? dt / length : 1.0f;
    appearance = std::clamp(appearance + (groupDone ? step : -step), 0.0f, 1.0f);
    if (figure == castAnimation && castAnimation->IsCycleDone() && appearance == 1.0f) {
        RewindCast(*castAnimation);
        RewindCast(*standAnimation);
        figure = standAnimation;
        selectable = acceptsTouch = questWanted = true;
    }
}

void Druid1::Draw(Renderer* renderer)
{
    const Color saved = renderer->tint;
    renderer->tint = saved.WithAlpha(appearance);
    NPC::Draw(renderer);
    // Put back so that whatever is drawn next is not faded too.
    renderer->tint = saved;
}

void Druid1::FinishTalk()
{
    FinishSharedTalk(*this);
}

void Druid1::FinishSharedTalk(NPC& npc)
{
    // The goal has to advance while the link still names it.
    AdvanceGoal(npc.goalLink, Handle(npc.ownIndex));
    npc.goalLink.Release();
    npc.hoverHighlight = npc.selectable = npc.questWanted = false;
}

} // namespace Game
