/*
 * Runs a food source that a worker empties and that refills on a timer. DoAction orders the work;
 * its progress reports drain foodShare and keep rewinding regrowthTimer, which Update then counts
 * down through Regrow. Draw turns the same share into the food's opacity, and the source can be
 * selected only while the share is exactly 1 and LooksFull agrees.
 */
#include "buildings/FoodSource.h"

#include "buildings/BuildingEvents.h"
#include "buildings/Ship.h"
#include "descriptors/GameObjectEditor.h"
#include "flow/Level.h"
#include "framework/render/Renderer.h"
#include "objects/ObjectSelection.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <cmath>

namespace Game {

FoodSource::FoodSource()
{
    busyIcon = NewAnimation("data\\images\\gui\\icons\\grab_load");
}

FoodSource::~FoodSource() = default;

void FoodSource::Update(float dt)
{
    MapObject::Update(dt);
    Regrow(dt);
}

void FoodSource::Regrow(float dt)
{
    regrowthTimer -= dt;
    if (regrowthTimer < 1.0f) {
        // Clamping to exactly 0 makes the share exactly 1, which the equality test below relies
        // on. With 0.25 seconds left the share is 0.75.
        regrowthTimer = std::max(regrowthTimer, 0.0f);
        foodShare = 1.0f - regrowthTimer;
    }
    const bool full = foodShare == 1.0f && LooksFull();
    selectionRing->suppressed = !full;
    hoverHighlight = selectable = full;
    // justGathered limits the highlight reset to the first full frame after a gathering.
    if (full && justGathered) {
        SetHighlighted(0);
        justGathered = false;
    }
}

void FoodSource::UpdateBounds()
{
    if (instanceDescriptor != nullptr) {
        FitToSprite(PlacedPoint(*this), emptyImage.Get());
    }
}

void FoodSource::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPoint(*this);
    if (emptyImage) {
        emptyImage->Draw(renderer, at, Color::White);
    }
    if (fullImage && foodShare != 0.0f) {
        const float share = std::clamp(foodShare, 0.0f, 1.0f);
        // The square root brings the food in early: a share of 0.25 already draws at half opacity.
        fullImage->Draw(renderer, at, Color::White.WithAlpha(std::sqrt(share)));
    }
    if (snowImage && instanceDescriptor != nullptr && instanceDescriptor->Snow) {
        snowImage->Draw(renderer, at, Color::White);
    }
}

void FoodSource::DoAction()
{
    WorkStep gather;
    gather.action = String("action");
    gather.duration = actionInfo->TimeCost;
    gather.onProgress = Delegate(ownIndex, &FoodSource::OnGatherProgress);
    gather.onFinish = Delegate(ownIndex, &FoodSource::OnGatherDone);
    gather.carryTo = Level::Current()->mainBuilding;
    gather.idleBeforeCarry = true;
    OrderStandardJob(*this, *actionInfo, gather);
}

void FoodSource::OnGatherProgress(Handle step)
{
    const float progress = StepFraction(step);
    workProgress = progress;
    foodShare = 1.0f - progress;
    // Each report rewinds the countdown, so regrowth runs from the last one; OnGatherDone sets no
    // timer itself.
    regrowthTimer = actionInfo->TimeUpdate;
}

void FoodSource::OnGatherDone(Handle step)
{
    workProgress = -1.0f;
    foodShare = 0.0f;
    BookGainAtSource(step, *actionInfo, Handle(ownIndex));
    ReportExperience(String("action_gather_food"));
    justGathered = true;
}

} // namespace Game
