#include "npcs/TreasureChest.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "npcs/DruidBear.h"
#include "npcs/DruidBearPlayground.h"
#include "npcs/TreasureSilver.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

TreasureChest::TreasureChest(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    Init();
}

TreasureChest::~TreasureChest()
{
    image.Release();
}

void TreasureChest::Init()
{
    image = NewAnimation(kImage);
    actionInfo = &gGame->objectsInfo.TreasureChestNormal;
    textKey = String("treasure chest normal info");
}

void TreasureChest::Update(float dt)
{
    MapObject::Update(dt);
    if (!offered && selectable && !opened) {
        OfferToBear();
    }
}

void TreasureChest::OfferToBear()
{
    offered = true;
    const Level* level = Level::Current();
    const auto* playground =
        level != nullptr ? ObjectAs<DruidBearPlayground>(level->bearPlayground) : nullptr;
    if (playground != nullptr && playground->bear) {
        playground->bear->digList.Add(Handle(ownIndex));
    }
}

void TreasureChest::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void TreasureChest::Draw(Renderer* renderer)
{
    image->Draw(renderer, PlacedPosition(), Color::White);
}

void TreasureChest::DoAction()
{
    WorkStep open;
    open.action = String("action");
    open.duration = actionInfo->TimeCost;
    open.onStart = Delegate(ownIndex, &MapObject::OnPlainWorkStarted);
    open.onProgress = Delegate(ownIndex, &MapObject::OnPlainWorkProgress);
    open.onFinish = Delegate(ownIndex, &TreasureChest::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, open);
}

void TreasureChest::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    opened = true;
    hoverHighlight = selectable = false;
    HandleOf<TreasureSilver> token = New<TreasureSilver>(Handle(ownIndex), 0);
    token->amount = actionInfo->SilverProfit;
}

void TreasureChest::Reveal(float)
{
    selectable = hoverHighlight = true;
}

} // namespace Game
