/*
 * Takes a burned Indian from waiting, through a talk with a worker, to the arrival of the walker
 * who replaces him. Update opens him for work when his goal allows it, and DoAction orders the
 * talk. The end of the talk hides the figure and sends a walker home, and only the walker's
 * arrival advances the goal.
 */
#include "npcs/BurnedIndian.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "npcs/NPC.h"
#include "npcs/NorthenIndian.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

BurnedIndian::BurnedIndian(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

BurnedIndian::~BurnedIndian()
{
    figure.Release();
}

void BurnedIndian::Init(ObjectEditor* type)
{
    shown = true;
    actionInfo = &gGame->objectsInfo.BurnedIndian;
    textKey = String("burned indian info");
    figure = NewAnimation("Data\\Images\\northen_indians\\stand\\sw");
    figure->mirrorX = type != nullptr && type->Variant == 1;
    figure->playMode = Animation::PingPong;
    goalLink = LevelGoal(kSaveGoal);
    goalBound = true;
}

void BurnedIndian::Update(float dt)
{
    auto* goal = ObjectAs<GoalItem>(goalLink);
    // The group must be completed while his own goal is not; a missing goal or work under way also
    // keeps him unselectable.
    selectable = shown && workProgress <= 0.0f && goal != nullptr && goal->IsGroupCompleted() &&
                 !goal->IsCompleted();
    MapObject::Update(dt);
    NPC::AdvanceFigure(*figure, dt);
}

void BurnedIndian::UpdateBounds()
{
    FitToSprite(PlacedPosition(), figure.Get());
}

void BurnedIndian::Draw(Renderer* renderer)
{
    if (shown && DrawsInHighlightPass(*renderer)) {
        figure->Draw(renderer, PlacedPosition(), Color::White);
    }
}

void BurnedIndian::DoAction()
{
    WorkStep talk;
    talk.action = String("talk");
    talk.duration = actionInfo->TimeCost;
    talk.onStart = Delegate(ownIndex, &BurnedIndian::OnTalkStarted);
    talk.onFinish = Delegate(ownIndex, &BurnedIndian::OnTalkFinished);
    talk.carryTo = Level::Current()->mainBuilding;
    talk.carryTask = NewMoveTask;
    OrderStandardJob(*this, *actionInfo, talk);
}

void BurnedIndian::OnTalkStarted(Handle)
{
    // Any value above zero makes Update's test fail, so he cannot be ordered again during the
    // talk.
    workProgress = 0.1f;
    selectable = acceptsTouch = false;
}

void BurnedIndian::OnTalkFinished(Handle)
{
    workProgress = -1.0f;
    selectable = acceptsTouch = false;
    // With workProgress back at -1, this flag is what keeps Update from making him selectable
    // again. He is hidden rather than removed, as the walker's arrival is still reported to him.
    shown = false;
    const HandleOf<NorthenIndian> walker = NewNorthenIndian();
    GameScreen::Add(gGame->currentLevel, walker);
    const FloatPoint spot = GetHotSpot();
    const FloatPoint walkerSpot = walker->GetHotSpot();
    // Lines up the two hot spots, not the corners: with x 100, his spot at 20 and the walker's at
    // 12, the walker goes to 108 and both spots lie at 120.
    walker->SetPosition({x + spot.x - walkerSpot.x, y + spot.y - walkerSpot.y});
    SendFreedPersonHome(*walker, Delegate(ownIndex, &BurnedIndian::OnWalkerArrived));
}

void BurnedIndian::OnWalkerArrived(Handle step)
{
    LeaveLevelAfterStep(step);
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
}

} // namespace Game
