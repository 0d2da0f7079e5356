/*
 * Runs a merchant whose whole trade sits in one cost-and-profit row of his own. Init fills the row
 * from the placement and points actionInfo at it; DoAction orders a talk job with that row. The
 * job's callbacks switch selection off at the start, report progress, then book the gain and
 * switch selection on again, which makes the trade repeatable.
 */
#include "npcs/Trader.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "framework/media/Resources.h"
#include "npcs/NPC.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <array>

namespace Game {

namespace {

// The resource of a trade's type code: food, wood, stone, silver; nothing
// for any other code.
int32_t* TradeField(ObjectInfo& row, int32_t code, bool price)
{
    const std::array<int32_t*, 4> costs{&row.FoodCost, &row.WoodCost, &row.StoneCost,
                                        &row.SilverCost};
    const std::array<int32_t*, 4> profits{&row.FoodProfit, &row.WoodProfit, &row.StoneProfit,
                                          &row.SilverProfit};
    // The test must come before the lookup, since operator[] of std::array promises no range
    // check. The pointer returned leads into the caller's row and is good only as long as that row
    // exists.
    if (code < 0 || code > 3) {
        return nullptr;
    }
    return price ? costs[code] : profits[code];
}

void SetTradeAmount(ObjectInfo& row, int32_t code, bool price, int32_t amount)
{
    if (int32_t* field = TradeField(row, code, price)) {
        *field = amount;
    }
}

} // namespace

Trader::Trader(const ObjectEditor* type, const GameObjectEditor* placement)
{
    Init(type, placement);
}

Trader::~Trader()
{
    image.Release();
}

void Trader::Init(const ObjectEditor*, const GameObjectEditor* placement)
{
    row = ObjectInfo();
    row.PeopelsCost = 1;
    row.TimeCost = 1.0f;
    row.PeoplesCollectCost = 1;
    row.TimeCollectCost = 1.0f;
    // A buy type of 1 with 5 and a sale type of 3 with 2 set WoodCost to 5 and SilverProfit to 2.
    // With no placement, or a code outside 0 to 3, the amounts stay as the fresh row has them.
    if (placement != nullptr) {
        SetTradeAmount(row, placement->ResourcesBuyType, true, placement->ResourcesBuy);
        SetTradeAmount(row, placement->ResourcesSaleType, false, placement->ResourcesSale);
    }
    actionInfo = &row;
    textKey = String("trader info");
    image = NewAnimation("data\\images\\NPCs\\Trader");
}

float Trader::TalkLength()
{
    // A worker of its own, so that a settlement with no worker listed yet
    // still times the talk.
    const HandleOf<Worker> probe = NewWorker();
    // A cycle of 1.2 gives a talk of 3.6.
    return ActionCycle(*probe, "talk").value_or(0.0f) * static_cast<float>(kTalkPlays);
}

void Trader::Update(float dt)
{
    MapObject::Update(dt);
    NPC::AdvanceFigure(*image, dt);
}

void Trader::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void Trader::Draw(Renderer* renderer)
{
    image->Draw(renderer, PlacedPosition(), Color::White);
}

void Trader::DoAction()
{
    WorkStep talk;
    talk.action = String("talk");
    talk.duration = TalkLength();
    talk.workBonus = false;
    talk.carryApproach = true;
    talk.onStart = Delegate(ownIndex, &Trader::OnTalkStarted);
    talk.onProgress = Delegate(ownIndex, &Trader::OnTalkProgress);
    talk.onFinish = Delegate(ownIndex, &Trader::OnTalkFinished);
    OrderStandardJob(*this, row, talk);
}

void Trader::OnTalkStarted(Handle)
{
    // Both stay off until OnTalkFinished, so he can't be selected again in the middle of a talk.
    hoverHighlight = selectable = false;
    if (const EngineRef<SoundSample> sound = Resources::GetSound(String("trader"))) {
        sound->PlayAt({x, y}, false);
    }
}

void Trader::OnTalkProgress(Handle task)
{
    workProgress = StepFraction(task);
}

void Trader::OnTalkFinished(Handle task)
{
    workProgress = -1.0f;
    BookGainAtSource(task, row, Handle(ownIndex));
    hoverHighlight = selectable = true;
}

} // namespace Game
