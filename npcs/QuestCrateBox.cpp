/*
 * Keeps a crate box closed to touch until its goal's group is complete, then lets the base class's
 * job run on it and closes it again once earned. Update opens the box before passing on to the
 * base update, and the progress of 1 that the base Earn sets stops it from being opened again.
 */
#include "npcs/QuestCrateBox.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

namespace Game {

QuestCrateBox::QuestCrateBox()
{
    Init();
}

QuestCrateBox::~QuestCrateBox()
{
    snowOverlay.Release();
}

void QuestCrateBox::Init()
{
    actionInfo = &gGame->objectsInfo.CrateBox;
    textKey = String("crate box info");
    image = NewAnimation("data\\images\\objects\\questitems\\crate_box");
    snowOverlay = NewAnimation("data\\images\\objects\\questitems\\crate_box_snow");
    acceptsTouch = hoverHighlight = selectable = false;
    goalLink = LevelGoal(kGoal);
    goalBound = true;
}

void QuestCrateBox::Update(float dt)
{
    auto* goal = ObjectAs<GoalItem>(goalLink);
    if (progress < 1.0f && goal != nullptr && goal->IsGroupCompleted()) {
        acceptsTouch = hoverHighlight = selectable = true;
    }
    QuestItem::Update(dt);
}

void QuestCrateBox::Draw(Renderer* renderer)
{
    QuestItem::Draw(renderer);
    // Drawn after the box so that the snow lies on top, and with the same faded colour, so both
    // vanish together as the work goes on.
    if (snowOverlay && instanceDescriptor != nullptr && instanceDescriptor->Snow) {
        snowOverlay->Draw(renderer, PlacedPosition(), FadedWhite());
    }
}

void QuestCrateBox::Earn(Handle task)
{
    QuestItem::Earn(task);
    AdvanceOwnGoal();
    acceptsTouch = hoverHighlight = selectable = false;
}

} // namespace Game
