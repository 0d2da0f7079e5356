/*
 * Gives road obstacles their common clearing job and their end. OrderClearing binds the work
 * callbacks, OnWorkProgress feeds progress to Draw, and OnCleared opens the road, books the gains
 * and sets progress to exactly 1. Update turns that 1 into the removal flag, and OnRemove has the
 * build places linked again.
 */
#include "obstacles/RoadObstacle.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Color.h"
#include "objects/Animation.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float kMinFade = 0.5f;
constexpr float kMaxFade = 1.0f;
// Fade per second.
constexpr float kFadeSpeed = 1.0f;
// The blocking area that no descriptor has: nothing blocked.
constexpr int32_t kOpenArea = 1;

} // namespace

RoadObstacle::RoadObstacle()
{
    Init();
}

RoadObstacle::~RoadObstacle() = default;

void RoadObstacle::Init()
{
    mainImage = HandleOf<Animation>();
    busyIcon = NewAnimation("data\\images\\gui\\icons\\chop_load");
    busyIconAnchor = {0.5f, -0.1f};
    roadObstacle = true;
    fade = kMaxFade;
    shown = true;
    progress = 0.0f;
    goalLink = LevelGoal(kRoadWoodsGoal);
    goalBound = true;
}

void RoadObstacle::OnRemove(Handle screen)
{
    MapObject::OnRemove(std::move(screen));
    if (Level* level = Level::Current()) {
        level->LinkBuildPlaces();
    }
}

void RoadObstacle::Update(float dt)
{
    MapObject::Update(dt);
    // Covering takes the fade from 1 to 0.5 in half a second, and uncovering takes as long back.
    fade = std::clamp(fade + (shown ? dt : -dt) * kFadeSpeed, kMinFade, kMaxFade);
    // Written anew on each update, so a value set elsewhere lasts until the next one.
    selectable = hoverHighlight = shown && progress == 0.0f;
    flaggedForRemoval = progress == 1.0f;
}

void RoadObstacle::UpdateBounds()
{
    FitToSprite(PlacedPosition(), mainImage.Get());
}

float RoadObstacle::DrawAlpha() const
{
    // The root keeps the picture visible longer: with three quarters of the work done and full
    // fade, alpha is still 0.5.
    return AlphaFactor(std::sqrt(1.0f - progress) * fade);
}

void RoadObstacle::Draw(Renderer* renderer)
{
    const Color colour = Color::White.WithAlpha(DrawAlpha());
    const FloatPoint at = PlacedPosition();
    if (mainImage) {
        mainImage->Draw(renderer, at, colour);
    }
    if (snowOverlay && instanceDescriptor != nullptr && instanceDescriptor->Snow) {
        snowOverlay->Draw(renderer, at, colour);
    }
}

void RoadObstacle::OrderClearing(const char* action, bool carryHome, Delegate finish)
{
    WorkStep work = ClearingStep(*actionInfo, action, carryHome);
    work.onStart = Delegate(ownIndex, &RoadObstacle::OnWorkStarted);
    work.onProgress = Delegate(ownIndex, &RoadObstacle::OnWorkProgress);
    // A finish passed in replaces OnCleared, so opening the road, the gains, the goal and the
    // removal are then its task, for instance by calling OnCleared.
    work.onFinish = finish.IsEmpty() ? Delegate(ownIndex, &RoadObstacle::OnCleared) : finish;
    OrderStandardJob(*this, *actionInfo, work);
}

void RoadObstacle::OnWorkStarted(Handle)
{
    hoverHighlight = selectable = false;
}

void RoadObstacle::OnWorkProgress(Handle step)
{
    progress = workProgress = StepFraction(step);
}

void RoadObstacle::OnCleared(Handle step)
{
    workProgress = -1.0f;
    progress = 1.0f;
    // Area and flag change before the refresh, otherwise the grid would be planned with the old
    // area.
    outlineIndex = kOpenArea;
    roadObstacle = false;
    RefreshLevelWalkGrid();
    const Handle self(ownIndex);
    if (actionInfo != nullptr) {
        BookGainAtSource(step, *actionInfo, self);
    }
    ReportExperience(String("action_remove_roadwoods"));
    AdvanceGoal(goalLink, self);
    goalLink.Release();
    PlayWorkFinishSound({x, y});
}

} // namespace Game
