/*
 * Runs a quest acorn through waiting, falling, lying and being dug up, with Update choosing the
 * phase from falling and arc. While it waits, AwaitTurn watches the goal's group and sets a delay
 * from Rank, then StartFall launches the arc that Fall advances each frame. At rest the acorn
 * becomes selectable, and DoAction orders a dig whose callbacks lower fade and finally advance the
 * goal. The same fade scales both pictures in Draw, and goalLink has to stay held until OnDugOut.
 */
#include "npcs/MagicAcorn.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Random.h"
#include "hud/GoalItem.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kAcornFallSpeed = 800.0f;
constexpr float kAcornBounce = 0.2f;
constexpr float kAcornMaxSpin = 1.5707964f;
// Over the ordinary objects while it falls.
constexpr int32_t kFallingAcornLayer = 6;
// The shadow shows over the last 50 points of the fall.
constexpr float kShadowHeight = 50.0f;
// The blocking area that no descriptor has: nothing blocked.
constexpr int32_t kDugOutArea = 1;

} // namespace

MagicAcorn::MagicAcorn(GameObjectEditor* placement)
{
    Init(placement);
}

MagicAcorn::~MagicAcorn()
{
    shadowImage.Release();
    acornImage.Release();
}

void MagicAcorn::Init(GameObjectEditor* placement)
{
    actionInfo = &gGame->objectsInfo.MagicAcorn;
    textKey = String("magic acorn info");
    acornImage = NewAnimation("data\\images\\objects\\questitems\\acorn");
    shadowImage = NewAnimation("data\\images\\objects\\questitems\\acorn_shadow");
    acornX = placement != nullptr ? static_cast<float>(placement->X) : x;
    // Minus its own height puts the picture just above the map's top edge: an acorn 40 points high
    // starts at -40, its bottom at 0.
    acornY = -acornImage->GetHeight();
    arc.startY = acornY;
    timer = spinAngle = 0.0f;
    acceptsTouch = hoverHighlight = selectable = false;
    fallRequested = falling = false;
    fade = 1.0f;
    usesDruids = true;
    layer = kFallingAcornLayer;
    goalLink = LevelGoal(kCollectAcornsGoal);
    goalBound = true;
}

void MagicAcorn::RequestFall(float delay)
{
    fallRequested = true;
    timer = delay;
}

void MagicAcorn::StartFall()
{
    arc.Start(acornY, kAcornFallSpeed);
    falling = true;
    spinSpeed = Random::Float(-kAcornMaxSpin, kAcornMaxSpin);
}

void MagicAcorn::Update(float dt)
{
    if (!falling) {
        // AwaitTurn runs before the countdown, so the acorn of rank 0 gets a delay of 0 and starts
        // falling in this same update.
        AwaitTurn();
        if (fallRequested) {
            timer -= dt;
            if (timer <= 0.0f) {
                timer = 0.0f;
                StartFall();
            }
        }
        return;
    }
    if (!arc.Moving()) {
        // Digging lowers fade below 1, and from then on the flag is no longer raised here.
        if (fade == 1.0f) {
            selectable = fallRequested;
        }
        MapObject::Update(dt);
        return;
    }
    Fall(dt);
}

void MagicAcorn::AwaitTurn()
{
    auto* goal = ObjectAs<GoalItem>(goalLink);
    // The fallRequested test keeps the delay from being set anew each frame, which would hold the
    // timer up. Rank 2 waits 2 * 0.5 = 1 second.
    if (!fallRequested && goal != nullptr && goal->IsGroupCompleted()) {
        RequestFall(kFallInterval * static_cast<float>(Rank()));
    }
}

// Counts the acorns listed before this one and stops at its own index, so it needs a current
// level.
int32_t MagicAcorn::Rank() const
{
    const Level* level = Level::Current();
    int32_t rank = 0;
    for (const Handle& object : level->objects) {
        if (object.Index() == ownIndex) {
            break;
        }
        rank += ObjectAs<MagicAcorn>(object) != nullptr ? 1 : 0;
    }
    return rank;
}

void MagicAcorn::Fall(float dt)
{
    const FallContact contact = AdvanceFall(arc, y, kAcornBounce, dt, acornY);
    if (contact == FallContact::Bounce) {
        if (const EngineRef<SoundSample> sound = Resources::GetSound(String("acorn_fall"))) {
            sound->PlayAt({x, y}, false);
        }
    } else if (contact == FallContact::Rest) {
        layer = 0;
    }
    spinAngle += spinSpeed * dt;
}

void MagicAcorn::UpdateBounds()
{
    FitToSprite(PlacedPosition(), acornImage.Get());
}

void MagicAcorn::Draw(Renderer* renderer)
{
    const float height = std::clamp((y - acornY) / kShadowHeight, 0.0f, 1.0f);
    if (shadowImage->sprite) {
        // Squared, so the shadow gathers late in the fall: 25 points up, height is 0.5 and near
        // 0.25; from 50 points up it is 0.
        const float near = (1.0f - height) * (1.0f - height);
        shadowImage->Draw(renderer, {x, y}, Color::White.WithAlpha(AlphaFactor(near * fade)));
    }
    const FloatRect rect{acornX, acornY, acornImage->GetWidth(), acornImage->GetHeight()};
    acornImage->DrawStretched(renderer, rect, spinAngle, {0.5f, 0.5f},
                              Color::White.WithAlpha(AlphaFactor(fade)));
}

void MagicAcorn::DoAction()
{
    WorkStep dig;
    dig.action = String("dig");
    dig.duration = actionInfo->TimeCost;
    dig.onStart = Delegate(ownIndex, &MagicAcorn::OnWorkStarted);
    dig.onProgress = Delegate(ownIndex, &MagicAcorn::OnWorkProgress);
    dig.onFinish = Delegate(ownIndex, &MagicAcorn::OnDugOut);
    OrderStandardJob(*this, *actionInfo, dig);
}

void MagicAcorn::OnWorkStarted(Handle)
{
    acceptsTouch = hoverHighlight = selectable = false;
}

void MagicAcorn::OnWorkProgress(Handle step)
{
    workProgress = StepFraction(step);
    fade = 1.0f - workProgress;
}

void MagicAcorn::OnDugOut(Handle)
{
    workProgress = -1.0f;
    fade = 0.0f;
    // The goal is advanced while goalLink still refers to it; only then is the link released.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    // Set before the refresh, which would otherwise run with the old area.
    outlineIndex = kDugOutArea;
    RefreshLevelWalkGrid();
}

} // namespace Game
