/*
 * Works through the level's queue of tips, one at a time from the head. ShowNext builds the step
 * for the head tip; Update waits until the step is ready, its delay has run out and the player is
 * at rest, then stops the level clock and updates the step until it reports done. The next Update
 * drops the head and builds the following step. The flags waiting, shown and advance carry this
 * state between frames, and drawing and touches reach the step only when it is not waiting.
 */
#include "hud/TutorialManager.h"

#include "buildings/BuildPlace.h"
#include "engine/config/Log.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "hud/Bonus.h"
#include "hud/BonusTutorial.h"
#include "hud/MapObjectTutorial.h"
#include "hud/ShopItemTutorial.h"
#include "hud/ShopStepParts.h"
#include "hud/ShopTabTutorial.h"
#include "hud/TutorialItemDemolition.h"
#include "hud/TutorialItemGoals.h"
#include "hud/TutorialItemTime.h"
#include "hud/TutorialZone.h"
#include "metadata/wrappers/Level.h"
#include "objects/MapObject.h"

namespace Game {

namespace {

using TipType = MetadataNative::TutorialTipType;

void HoldClock(bool held)
{
    if (Level* level = Level::Current()) {
        level->clockStopped = held;
    }
}

bool PlayerAtRest()
{
    const Level* level = Level::Current();
    // With no level there is nothing to wait for, so the answer is yes.
    return level == nullptr || level->PlayerAtRest();
}

bool PointsIntoShop(const MetadataNative::TutorialTipFields& tip)
{
    return tip.Type == TipType::ShopTab || tip.Type == TipType::ShopItem;
}

} // namespace

TutorialManager* TutorialManager::OfCurrentLevel()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<TutorialManager>(level->tutorial) : nullptr;
}

void TutorialManager::Start()
{
    const Level* level = Level::Current();
    auto* settings = level != nullptr ? ObjectAs<Metadata::Level>(level->metadata) : nullptr;
    if (settings != nullptr) {
        const int32_t count = settings->record->Tutorial.Count();
        for (int32_t i = 0; i < count; ++i) {
            queue.Add(Handle(settings->GetTutorialTip(i)));
        }
    }
    ShowNext();
}

const MetadataNative::TutorialTipFields& TutorialManager::HeadTip() const
{
    // Call only while the queue holds a tip; the head is used without a test.
    return *ObjectAs<Metadata::TutorialTip>(queue.At(0))->record;
}

Handle TutorialManager::MakeMapObjectItem(const MetadataNative::TutorialTipFields& tip) const
{
    Handle target;
    for (const Handle& handle : zones) {
        const auto* zone = ObjectAs<TutorialZone>(handle);
        if (zone != nullptr && zone->zoneId == tip.ZoneID) {
            // The first zone with the tip's id decides, even when it finds no target.
            target = zone->FindTarget();
            break;
        }
    }
    if (ObjectAs<MapObject>(target) != nullptr) {
        return New<MapObjectTutorial>(tip, target, false);
    }
    if (ObjectAs<Bonus>(target) != nullptr) {
        return New<BonusTutorial>(tip, target);
    }
    if (tip.WaitObject) {
        // Never ready: no later tip of the level shows.
        LogPrintf("Tutorial: tip \"%s\" waits for an object in zone %d, which holds none",
                  tip.Text.Chars(), tip.ZoneID);
        return New<MapObjectTutorial>(tip, Handle(), true);
    }
    return Handle();
}

Handle TutorialManager::MakeItem(const MetadataNative::TutorialTipFields& tip) const
{
    switch (tip.Type) {
    case TipType::Info:
    case TipType::Click:
        return MakeMapObjectItem(tip);
    case TipType::ShopTab:
        // Shop tips hand ZoneID to the step directly; the zones are not searched for it.
        return New<ShopTabTutorial>(tip, tip.ZoneID);
    case TipType::ShopItem:
        return ShopItemTutorial::Make(tip, tip.ZoneID);
    case TipType::Goals:
        return New<TutorialItemGoals>(tip);
    case TipType::Time:
        return New<TutorialItemTime>(tip);
    case TipType::Demolition:
        return New<TutorialItemDemolition>(tip);
    }
    return Handle();
}

void TutorialManager::ShowNext()
{
    if (queue.Count() == 0) {
        return;
    }
    const MetadataNative::TutorialTipFields& tip = HeadTip();
    current = HandleOf<TutorialItem>(MakeItem(tip));
    if (!current) {
        // The drop is left to the next Update. Dropping here would recurse through DropHead for
        // each tip in a row that makes no step.
        advance = true;
        return;
    }
    current->onDone = Delegate(ownIndex, &TutorialManager::OnItemDone);
    delay = tip.Delay;
    shown = false;
    advance = false;
}

void TutorialManager::DropHead()
{
    // Asked before the release below, because the answer depends on the current step's target.
    const bool shopDeclined = ShopDeclined();
    queue.RemoveAt(0);
    current.Release();
    advance = false;
    // Shop tips directly behind a declined one have no shop to point into. If ShopTab, ShopItem
    // and Goals are left, the first two go and Goals is shown next.
    while (shopDeclined && queue.Count() > 0 && PointsIntoShop(HeadTip())) {
        queue.RemoveAt(0);
    }
    if (queue.Count() > 0) {
        ShowNext();
    }
}

bool TutorialManager::ShopDeclined() const
{
    // With the shop showing, the player did open it, so the shop tips that follow stay in the
    // queue.
    if (!current || LevelShopShown()) {
        return false;
    }
    const auto* object = ObjectAs<MapObject>(current->target);
    if (object == nullptr) {
        return false;
    }
    // A place built on before its tip came hands the tip to its building: no
    // shop opens for it any more.
    return dynamic_cast<const BuildPlace*>(object) != nullptr ||
           dynamic_cast<const BuildPlace*>(object->BuildPlaceUnder()) != nullptr;
}

void TutorialManager::Update(float dt)
{
    if (queue.Count() == 0) {
        return;
    }
    // OnItemDone only raises this flag, because it is called from inside the step's own update;
    // releasing the step there could destroy it while its code is still running.
    if (advance) {
        DropHead();
    }
    if (queue.Count() == 0 || !current) {
        return;
    }
    if (waiting) {
        // Looked at only while waiting, so clearing enabled alone does not stop a step that has
        // passed this point.
        if (!enabled) {
            return;
        }
        waiting = !current->IsTargetReady();
        if (waiting) {
            return;
        }
    }
    // The delay starts counting once the step has been ready. StandBy does not restore it, so a
    // step that comes back does not pay it twice.
    if (delay > 0.0f) {
        delay -= dt;
        return;
    }
    // A shop step with no shop on screen is put aside until the shop returns. A closed step is let
    // through, since it still needs updates to fade out and report.
    if (PointsIntoShop(HeadTip()) && current->open && !LevelShopShown()) {
        StandBy();
        return;
    }
    if (shown) {
        delay = 0.0f;
        current->Update(dt);
        if (current) {
            // The manager draws on the step's behalf, so it takes over the step's layer.
            layer = current->layer;
        }
    } else if (current->IsTargetReady() && PlayerAtRest()) {
        // Readiness is asked for again because the target may have changed during the delay. The
        // step gets its first update on the next call.
        shown = true;
        HoldClock(true);
    }
}

void TutorialManager::StandBy()
{
    // Called on each update while the shop is away; only the first call after showing has work to
    // do.
    if (!shown) {
        return;
    }
    shown = false;
    waiting = true;
    HoldClock(false);
    if (current->window) {
        // Hidden but kept, so the same window can be shown again when the step resumes.
        current->window->open = false;
    }
}

bool TutorialManager::IsActive() const
{
    return shown && current && queue.Count() > 0 && current->open;
}

bool TutorialManager::IsClosingOver(const FloatPoint& point) const
{
    // True only during the fade-out: IsActive is already false then, yet the window may still be
    // seen at this spot.
    if (!shown || !current || current->open || current->fade <= 0.0f) {
        return false;
    }
    return current->closedWindow.Contains(point);
}

void TutorialManager::OnItemDone(Handle)
{
    advance = true;
    // Makes the next step pass the enabled and readiness tests, and stops drawing and touches for
    // the finished one.
    waiting = true;
    HoldClock(false);
}

void TutorialManager::CloseCurrent()
{
    if (current) {
        current->Close();
    }
    current.Release();
    // With the queue empty Update returns at its first test, so no further tip of the level is
    // built.
    queue.Clear();
    enabled = false;
}

bool TutorialManager::CloseShown()
{
    if (!IsActive()) {
        return false;
    }
    // The step stays current so that it can fade out, and the queue then moves on as usual.
    current->Close();
    return true;
}

Handle TutorialManager::Target() const
{
    return current ? current->target : Handle();
}

TutorialItem* TutorialManager::VisibleItem() const
{
    // The test is on waiting and not on shown, so a step still in its delay is returned too.
    return current && !waiting ? current.Get() : nullptr;
}

void TutorialManager::Draw(Renderer* renderer)
{
    if (TutorialItem* item = VisibleItem()) {
        item->Draw(renderer);
    }
}

void TutorialManager::DrawLight(Renderer* renderer)
{
    if (TutorialItem* item = VisibleItem()) {
        item->DrawLight(renderer);
    }
}

void TutorialManager::OnTouchDown(const FloatPoint& point, int32_t id)
{
    if (TutorialItem* item = VisibleItem()) {
        item->OnTouchDown(point, id);
    }
}

void TutorialManager::OnTouchUp(const FloatPoint& point, int32_t id)
{
    if (TutorialItem* item = VisibleItem()) {
        item->OnTouchUp(point, id);
    }
}

void TutorialManager::OnDoubleTap(const FloatPoint& point)
{
    if (TutorialItem* item = VisibleItem()) {
        item->OnDoubleTap(point);
    }
}

} // namespace Game
