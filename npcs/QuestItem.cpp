/*
 * Holds the work cycle shared by quest objects that are dug out or opened. Update offers the item,
 * DoAction orders the job, and its callbacks carry progress from 0 to 1, which in turn sets the
 * fade. Earn closes the work without touching the goal, so a derived class calls AdvanceOwnGoal
 * itself when it wants the step counted.
 */
#include "npcs/QuestItem.h"

#include "buildings/BuildingEvents.h"
#include "flow/Level.h"
#include "framework/render/AlphaFactor.h"
#include "hud/GoalItem.h"
#include "objects/Animation.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <cmath>

namespace Game {

QuestItem::QuestItem() = default;

QuestItem::~QuestItem()
{
    image.Release();
}

void QuestItem::Update(float dt)
{
    auto* goal = ObjectAs<GoalItem>(goalLink);
    if (progress == 0.0f && goal != nullptr && goal->IsGroupCompleted() && !goal->IsCompleted()) {
        hoverHighlight = selectable = true;
    }
    MapObject::Update(dt);
}

void QuestItem::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

Color QuestItem::FadedWhite() const
{
    // The root keeps the picture strong for longer than a straight fade would: at progress 0.75
    // the alpha is still 0.5, and it reaches 0 only at 1.
    return Color::White.WithAlpha(AlphaFactor(std::sqrt(1.0f - progress)));
}

void QuestItem::Draw(Renderer* renderer)
{
    if (image) {
        image->Draw(renderer, PlacedPosition(), FadedWhite());
    }
}

void QuestItem::DoAction()
{
    WorkStep dig;
    dig.action = String("action");
    dig.duration = actionInfo->TimeCost;
    dig.onStart = Delegate(ownIndex, &QuestItem::OnWorkStarted);
    dig.onProgress = Delegate(ownIndex, &QuestItem::OnWorkProgress);
    // Earn is virtual, and a call through a pointer to a virtual member reaches the override, so a
    // derived item's own Earn ends the job without a DoAction of its own.
    dig.onFinish = Delegate(ownIndex, &QuestItem::Earn);
    dig.carryTo = Level::Current()->mainBuilding;
    dig.idleBeforeCarry = true;
    OrderStandardJob(*this, *actionInfo, dig);
}

void QuestItem::OnWorkStarted(Handle)
{
    hoverHighlight = selectable = false;
}

void QuestItem::OnWorkProgress(Handle task)
{
    workProgress = progress = StepFraction(task);
}

void QuestItem::Earn(Handle)
{
    workProgress = -1.0f;
    stateNumber = 1;
    progress = 1.0f;
    roadObstacle = false;
    RefreshLevelWalkGrid();
    ReportExperience(String(kEarnedExperience));
}

void QuestItem::AdvanceOwnGoal()
{
    // The goal needs the link for its step, so the release comes last.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
}

} // namespace Game
