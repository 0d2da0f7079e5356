/*
 * Repairs a two-part pillar in a single job that opens when the goal's group is complete. Update
 * watches for that moment, DoAction orders the work, and the callbacks write progress, from which
 * both parts take their look. Draw blends the second pillar itself, while the first is two screen
 * objects whose alpha and position Update sets. Those objects point at the firstPlacement member,
 * so the destructor has to detach them before the member goes away.
 */
#include "npcs/StonePillar.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr const char* kPillarImages = "data\\images\\objects\\questitems\\StonePillar\\";

String PillarImage(const char* name)
{
    return String(kPillarImages) + String(name);
}

// The broken first and second pillar of each variant.
constexpr const char* kBrokenPillars[4][2] = {
    {"pillar_first_broken_0", "pillar_second_broken_0"},
    {"pillar_first_broken_1", "pillar_second_broken_1"},
    {"pillar_first_broken_1", "pillar_second_broken_2"},
    {"pillar_first_broken_2", "pillar_second_broken_0"},
};

} // namespace

StonePillar::StonePillar(const ObjectEditor* type)
{
    firstPlacement.Visible = false;
    Init(type);
}

StonePillar::~StonePillar()
{
    // The placement dies with the pillar; its objects may outlive it.
    for (AnimationObject* first : {firstBroken.Get(), firstWhole.Get()}) {
        if (first != nullptr) {
            first->instanceDescriptor = nullptr;
        }
    }
    dust.Release();
    secondBroken.Release();
    secondWhole.Release();
    firstBroken.Release();
    firstWhole.Release();
}

void StonePillar::Init(const ObjectEditor* type)
{
    actionInfo = &gGame->objectsInfo.StonePillar;
    textKey = String("stone pillar info");
    // Variant indexes the table directly, so it must be 0 to 3, the range HasVariant accepts.
    // Variant 2, for example, pairs pillar_first_broken_1 with pillar_second_broken_2.
    const auto& broken = kBrokenPillars[type->Variant];
    firstBroken = New<AnimationObject>(PillarImage(broken[0]));
    secondBroken = NewAnimation(PillarImage(broken[1]));
    firstWhole = New<AnimationObject>(PillarImage("pillar_first"));
    for (AnimationObject* first : {firstBroken.Get(), firstWhole.Get()}) {
        first->layer = -1;
        first->acceptsTouch = false;
        first->instanceDescriptor = &firstPlacement;
    }
    // These alphas match progress 0, so the first pillar looks broken even before the first
    // Update.
    firstWhole->colour.a = 0;
    firstBroken->colour.a = 255;
    secondWhole = NewAnimation(PillarImage("pillar_second"));
    progress = 0.0f;
    dust = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\build_dust.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\StonePillar\\BuildDustSmall")), true));
    // The pillar starts closed to the player, and Update opens it when the goal's group is
    // complete.
    acceptsTouch = hoverHighlight = selectable = false;
    goalLink = LevelGoal(kGoal);
    goalBound = true;
}

void StonePillar::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(screen, firstWhole);
    GameScreen::Add(screen, firstBroken);
}

void StonePillar::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(screen, firstWhole);
    GameScreen::Remove(screen, firstBroken);
}

void StonePillar::Update(float dt)
{
    // Progress is part of the test because a finished repair leaves it at 1 with selectable off.
    // Without it, the repaired pillar would be considered for opening again.
    if (!selectable && progress == 0.0f && GoalGroupComplete(goalLink)) {
        acceptsTouch = hoverHighlight = selectable = true;
    }
    MapObject::Update(dt);
    dust->anchor = {x + w / 2.0f, y + h / 2.0f};
    const FloatPoint at = PlacedPosition();
    firstPlacement.X = static_cast<int32_t>(at.x);
    firstPlacement.Y = static_cast<int32_t>(at.y);
    // Whole only once the repair is complete; a step without a length
    // reports -1, which counts as no repair.
    const auto whole = static_cast<uint8_t>(255.0f * std::clamp(std::trunc(progress), 0.0f, 1.0f));
    // The two alphas always add up to 255. Progress 0.6 truncates to 0, giving whole 0 and broken
    // 255, and progress 1 swaps them.
    firstWhole->colour.a = whole;
    firstBroken->colour.a = static_cast<uint8_t>(255 - whole);
}

void StonePillar::UpdateBounds()
{
    const FloatPoint at = PlacedPosition();
    FitToSprite(at, firstWhole->animation.Get());
    const FloatRect first{x, y, w, h};
    FitToSprite(at, secondWhole.Get());
    const float left = std::fmin(x, first.x);
    const float top = std::fmin(y, first.y);
    // The size is worked out before x and y are overwritten, since the right and bottom edges
    // still need the second sprite's own corner. With the first sprite spanning 10 to 40 and the
    // second 35 to 60, left is 10 and w is 60 - 10 = 50. Moving x first would put the second
    // sprite's edge at 35 and cut w to 30.
    w = std::fmax(x + w, first.x + first.width) - left;
    h = std::fmax(y + h, first.y + first.height) - top;
    x = left;
    y = top;
}

void StonePillar::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    secondWhole->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(progress)));
    secondBroken->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(1.0f - progress)));
}

void StonePillar::DoAction()
{
    WorkStep build;
    build.action = String("build");
    build.duration = actionInfo->TimeCost;
    build.onStart = Delegate(ownIndex, &StonePillar::OnWorkStarted);
    build.onProgress = Delegate(ownIndex, &StonePillar::OnWorkProgress);
    build.onFinish = Delegate(ownIndex, &StonePillar::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, build);
}

void StonePillar::OnWorkStarted(Handle)
{
    acceptsTouch = hoverHighlight = selectable = false;
    dust->Start(0.0f);
}

void StonePillar::OnWorkProgress(Handle task)
{
    workProgress = progress = StepFraction(task);
}

void StonePillar::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    // Set outright rather than left to the last progress report, because Update shows the first
    // pillar whole only when the share truncates to 1.
    progress = 1.0f;
    dust->Stop();
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink = Handle();
    PlayWorkFinishSound({x, y});
}

} // namespace Game
