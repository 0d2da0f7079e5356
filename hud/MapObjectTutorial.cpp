/*
 * Runs a tutorial step tied to one map object. IsTargetReady decides whether the step may start:
 * it settles the target, drops a step that has lost its point, and otherwise judges the trigger by
 * the facts from GatherFacts. PlaceWindow stands the tip window above or below the target, Update
 * moves the fades and ends the step through IsFinished, and Draw layers dimming, light and arrow.
 * JobDone is shared by the start and the end of a step, so a change to it affects both.
 */
#include "hud/MapObjectTutorial.h"

#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "buildings/Factory.h"
#include "buildings/House.h"
#include "buildings/Tree.h"
#include "descriptors/ObjectEditor.h"
#include "engine/graphics/BlendState.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "gui/GUI.h"
#include "gui/PopUpWindow.h"
#include "gui/WidgetStyle.h"
#include "hud/ArrowIcon.h"
#include "hud/ShopDialog.h"
#include "hud/ShopStepParts.h"
#include "objects/MapObject.h"
#include "objects/ObjectSelection.h"
#include "objects/ValueObject.h"
#include "units/tasks/GlobalTaskManager.h"

#include <algorithm>

namespace Game {

namespace {

constexpr const char* kTipArrowPath = "data\\images\\gui\\tutorial\\arrow";
constexpr float kObjectTipFadeRate = 3.0f;
// Alpha per second: the arrow is gone in about a ninth of a second but takes a full second to come
// back.
constexpr float kTipArrowHideRate = 9.0f;
constexpr float kTipArrowShowRate = 1.0f;
constexpr float kTipArrowBob = 10.0f;
constexpr float kTipLightOpacity = 0.05f;
// The window's bottom this far above the arrow over the target.
constexpr float kWindowOverArrow = 20.0f;
// A window that does not fit above its target: its top this far below.
constexpr float kWindowBelowTouch = 30.0f;
// The ring picture the ring measures itself by (red), small and big.
constexpr size_t kSmallRingPicture = 1;
constexpr size_t kBigRingPicture = 5;
// The hole's margin per unit of selection size, big ring and small.
constexpr float kBigRingMargin = 5.0f;
constexpr float kRingMargin = 2.5f;
// Kinds of Level::CanAfford.
constexpr int32_t kAffordBuild = 0;
constexpr int32_t kAffordDemolition = 1;
constexpr int32_t kAffordCollect = 2;

bool UsesBigRing(const MapObject& object)
{
    // An object without a selection ring counts as small.
    return object.selectionRing && object.selectionRing->big;
}

// The object's rectangle, but the descriptor's touch band in height.
FloatRect TouchBand(const GameObject& object)
{
    FloatRect band{object.x, object.y, object.w, object.h};
    const ObjectEditor* type = object.typeDescriptor;
    // Both touch sizes must be nonzero for the band to count, though only the vertical values are
    // used. An object at y 100 with TouchY 60 and TouchHeight 40 gives a band from 160 to 200; x
    // and width stay the object's own.
    if (type != nullptr && type->TouchWidth != 0.0f && type->TouchHeight != 0.0f) {
        band.y = object.y + type->TouchY;
        band.height = type->TouchHeight;
    }
    return band;
}

bool HouseStocked(const House& house)
{
    const ObjectInfo& stock = house.storedInfo;
    return stock.WoodProfit >= 1 || stock.StoneProfit >= 1 || stock.SilverProfit >= 1 ||
           stock.FoodProfit >= 1;
}

// The workers "WorkerFree" counts: all of them while the worker jobs queue
// (always outside the editor), else only those not busy.
int32_t CountedWorkers(const Level& level, const GUI& hud)
{
    const ValueObject& people = *hud.people;
    const auto total = static_cast<int32_t>(people.total.end);
    const auto* jobs = ObjectAs<GlobalTaskManager>(level.workerTasks);
    // Without a task manager the full total counts as well.
    if (jobs == nullptr || jobs->enabled) {
        return total;
    }
    // With a total of 5, a base of 1 and a delta ending at 1, 3 workers are free. The end values
    // are read, so the result is the same however far the tweens have run.
    return total - (people.base + static_cast<int32_t>(people.delta.end));
}

} // namespace

MapObjectTutorial::MapObjectTutorial(const MetadataNative::TutorialTipFields& record, Handle object,
                                     bool wait)
{
    target = std::move(object);
    waitForObject = wait;
    const auto* mapObject = ObjectAs<MapObject>(target);
    // With a null target, or one that is no map object, the pictures and the tip record stay
    // unset. Update and Draw return early on the same test, so they do not touch them.
    if (mapObject == nullptr) {
        return;
    }
    arrowAlpha = 0.0f;
    const bool big = UsesBigRing(*mapObject);
    lightCircle = NewAnimation(big ? "data\\images\\gui\\tutorial\\light_circle_big"
                                   : "data\\images\\gui\\tutorial\\light_circle");
    lightShadow = NewAnimation(big ? "data\\images\\gui\\tutorial\\light_circle_shadow_big"
                                   : "data\\images\\gui\\tutorial\\light_circle_shadow");
    arrow = NewAnimation(kTipArrowPath);
    SetTip(record);
}

bool MapObjectTutorial::TakeBuildingOn(const BuildPlace& place)
{
    const Level* level = Level::Current();
    if (level == nullptr) {
        return false;
    }
    for (const Handle& object : level->objects) {
        const auto* building = ObjectAs<BuildingObject>(object);
        // Negative progress means that no job is running. The place is compared by identity, so a
        // building on another place of the same kind does not match.
        if (building != nullptr && building->workProgress < 0.0f &&
            ObjectOf(building->buildPlace) == &place) {
            target = object;
            return true;
        }
    }
    return false;
}

bool MapObjectTutorial::IsTargetReady()
{
    // With waitForObject set, the null target keeps this false on each call; otherwise a step
    // without a target is ready at once.
    if (target.IsNull()) {
        return !waitForObject;
    }
    if (const auto* object = ObjectAs<MapObject>(target); object != nullptr && JobDone(*object)) {
        // Shown, it would only hold the clock for a frame.
        SkipTip();
        return false;
    }
    if (const auto* tree = ObjectAs<Tree>(target); tree != nullptr && !tree->present) {
        // Dropped unseen: shown for a frame it would hold the clock for good.
        SkipTip();
        return false;
    }
    if (const auto* place = ObjectAs<BuildPlace>(target)) {
        // An occupied place is of use only through the idle building on it. If there is none, for
        // instance while that building is busy, the step waits and the search is repeated at the
        // next call.
        if (!place->empty && !TakeBuildingOn(*place)) {
            return false;
        }
        if (place->empty && !place->available) {
            return false;
        }
    }
    // While the shop is open, the trigger is not judged: only a step for the very place the shop
    // was opened on is ready.
    if (const ShopDialog* shop = LevelShop(); shop != nullptr && shop->shown) {
        return shop->buildPlace == target;
    }
    // Looked up afresh, because TakeBuildingOn may have replaced the target above.
    const auto* object = ObjectAs<MapObject>(target);
    if (object == nullptr || (tip.WaitClickable && !object->acceptsTouch)) {
        return false;
    }
    switch (
        JudgeTrigger(static_cast<int32_t>(tip.Trigger), tip.TriggerValue, GatherFacts(*object))) {
    case TriggerVerdict::Ready:
        return true;
    case TriggerVerdict::Skip:
        // Skip drops the step for good, while Wait leaves it to be judged again at the next call.
        SkipTip();
        return false;
    case TriggerVerdict::Wait:
        break;
    }
    return false;
}

TriggerFacts MapObjectTutorial::GatherFacts(const MapObject& object) const
{
    TriggerFacts facts;
    facts.hasTarget = true;
    facts.available = object.reachable;
    facts.affordable = object.affordable;
    facts.freeUnits = object.hasFreeUnits;
    facts.idle = object.workProgress < 0.0f;
    // Narrower than idle: a progress of -0.5 is idle, but only exactly -1 counts as cleared.
    facts.timerCleared = object.workProgress == -1.0f;
    const Level* level = Level::Current();
    const GUI* hud = GUI::OfCurrentLevel();
    // Amounts and workers are filled together, and keep their defaults unless both the level and
    // its interface exist.
    if (level != nullptr && hud != nullptr) {
        facts.amounts = level->ResourceAmounts();
        facts.workers = CountedWorkers(*level, *hud);
    }
    const auto* building = dynamic_cast<const BuildingObject*>(&object);
    // What follows describes buildings only; for other objects these facts keep their defaults.
    if (building == nullptr || level == nullptr) {
        return facts;
    }
    facts.building = true;
    facts.broken = building->broken;
    facts.mainBuilding = ObjectOf(level->mainBuilding) == &object;
    facts.hasNextRow = building->upgradeInfo != nullptr;
    // Repair, demolition and collecting are judged by the building's current action row; only the
    // upgrade below uses the next row, with the same kind as a repair.
    facts.canRepair = level->CanAfford(building->actionInfo, kAffordBuild);
    facts.canDemolish = level->CanAfford(building->actionInfo, kAffordDemolition);
    facts.canCollect = level->CanAfford(building->actionInfo, kAffordCollect);
    facts.canUpgrade = level->CanAfford(building->upgradeInfo, kAffordBuild);
    const auto* house = dynamic_cast<const House*>(building);
    facts.house = house != nullptr;
    facts.stocked = house != nullptr && HouseStocked(*house);
    facts.factory = dynamic_cast<const Factory*>(building) != nullptr;
    return facts;
}

bool MapObjectTutorial::JobDone(const MapObject& object)
{
    const Level* level = Level::Current();
    // A goal counts as reached when the object was bound to one and the link is now null; an
    // object that was never bound does not pass this test. Without a current level the check for
    // having left it is passed over.
    return object.workProgress >= 0.0f || (object.goalBound && object.goalLink.IsNull()) ||
           (level != nullptr && level->objects.IndexOf(Handle(object.ownIndex)) < 0);
}

bool MapObjectTutorial::IsFinished(const MapObject& object) const
{
    if (IsOver() || JobDone(object)) {
        return true;
    }
    if (const auto* place = dynamic_cast<const BuildPlace*>(&object)) {
        const ShopDialog* shop = LevelShop();
        // Opening the shop is the action this step asks for, so it ends before anything is built.
        // A place filled in any other way ends it too.
        return !place->empty || (shop != nullptr && shop->shown);
    }
    if (const auto* building = dynamic_cast<const BuildingObject*>(&object)) {
        // An upgrade step has nothing left to point at once the building has no further row. Other
        // steps on buildings end only through the shared tests above.
        return tip.Trigger == MetadataNative::TutorialTipTrigger::BuildingCanUpgraded &&
               building->upgradeInfo == nullptr;
    }
    return false;
}

bool MapObjectTutorial::ArrowMakesWay(const MapObject& object) const
{
    const auto* house = dynamic_cast<const House*>(&object);
    return (object.isHovered && object.IsInfoShown()) ||
           (house != nullptr && house->storedInfo.SilverProfit > 0);
}

void MapObjectTutorial::HideHintArrow() const
{
    const auto* place = ObjectAs<BuildPlace>(target);
    ArrowIcon* hint = place != nullptr ? place->hintArrow.Get() : nullptr;
    // Update calls this each time, so a hint arrow that is switched on again during the step goes
    // out at the next update. Its time is reset along with it.
    if (hint != nullptr && hint->shown) {
        hint->shown = false;
        hint->time = 0.0f;
    }
}

void MapObjectTutorial::Update(float dt)
{
    const auto* object = ObjectAs<MapObject>(target);
    if (object == nullptr) {
        return;
    }
    // Checked before the fades and the window are touched, so a finished step does no more work in
    // this update.
    if (IsFinished(*object)) {
        FinishNow();
        return;
    }
    // Tested before the fade is stepped, so the sound comes one update after the fade has reached
    // exactly 1.
    if (fade == 1.0f && !soundPlayed) {
        PlayOpenSoundAt(object->x, object->y);
    }
    fade = StepFade(fade, open, kObjectTipFadeRate, dt);
    FollowWithWindow(dt);
    // With dt 0.05 the arrow loses 0.45 of its alpha while making way, but regains only 0.05; the
    // clamp keeps it within 0 to 1.
    const float arrowStep =
        ArrowMakesWay(*object) ? -kTipArrowHideRate * dt : kTipArrowShowRate * dt;
    arrowAlpha = std::clamp(arrowAlpha + arrowStep, 0.0f, 1.0f);
    elapsed += dt;
    DropFadedWindow();
    HideHintArrow();
}

void MapObjectTutorial::PlaceWindow(float dt)
{
    const GameObject* object = ObjectOf(target);
    if (object == nullptr) {
        return;
    }
    // A dt of exactly -1 is the call that creates the window. It must come before the other calls,
    // since the code below uses the window without a test.
    if (dt == -1.0f) {
        MakeWindow();
    }
    const FloatRect band = TouchBand(*object);
    const float arrowHeight = arrow && arrow->sprite ? arrow->GetHeight() : 0.0f;
    // The layout stands the window over the touch band, as the arrow.
    window->Layout(target, 0.0f, -(kWindowOverArrow + arrowHeight));
    // No room above: the pop-up's own rule put it under the arrow's height
    // too; it goes just below the touch band instead.
    const bool below = window->yTween.end > band.y + band.height;
    if (below) {
        // The temporary anchor copies the object's x, size and descriptor but not its y. The
        // object's y goes into the offset instead: for y 500 the offset is -30 - 500 = -530.
        const HandleOf<GameObject> anchor = New<GameObject>();
        anchor->x = object->x;
        anchor->w = object->w;
        anchor->h = object->h;
        anchor->typeDescriptor = object->typeDescriptor;
        window->Layout(anchor, 0.0f, -kWindowBelowTouch - object->y);
    }
    // A negative dt marks a placing that must take effect at once. The position below is settled
    // on each call as well, because the first layout has just aimed the window elsewhere.
    if (dt < 0.0f || below) {
        SettleWindow();
    }
    PopUpWindow::CenterVisibleItems(window, window->rows.At(0));
}

FloatRect MapObjectTutorial::LightHole(const MapObject& object) const
{
    // Without a descriptor the ring is taken at scale 1 with no offset.
    const ObjectEditor* type = object.typeDescriptor;
    const float s = type != nullptr ? type->SelectionSize : 1.0f;
    const float sx = type != nullptr ? static_cast<float>(type->SelectionX) : 0.0f;
    const float sy = type != nullptr ? static_cast<float>(type->SelectionY) : 0.0f;
    const bool big = UsesBigRing(object);
    const Animation& ring =
        *object.selectionRing->rings[big ? kBigRingPicture : kSmallRingPicture].Get();
    const FloatRect& r = ring.sprite->bounds;
    const float lh = lightCircle->GetHeight();
    const float m = (big ? kBigRingMargin : kRingMargin) * s;
    // The ring is centred on the object, then raised by the light's extra height. Take an object
    // at 100, 200 of 60 by 50, a small ring of 80 by 40 at bounds 0, 0, a light 60 high and scale
    // 1: m is 2.5 and the hole is 87.5, 183.75, 85 by 62.5. The margin is m on the left and right,
    // but m / 2 at the top and bottom.
    return {sx + object.x + object.w / 2 - (r.width / 2 + r.x) * s - m,
            sy + object.y + object.h / 2 - (r.height / 2 + r.y) * s - (lh - r.height) * s - m / 2,
            r.width * s + 2 * m, lh * s + m};
}

void MapObjectTutorial::DrawLightCircle(Renderer* renderer, const FloatRect& hole) const
{
    if (lightShadow->sprite) {
        lightShadow->DrawStretched(renderer, hole, 0.0f, {0.0f, 0.0f}, WhiteAlpha(fade));
    }
    const BlendState* kept = renderer->GetBlendState();
    // Only the light is drawn additively. The former state is put back afterwards, or the arrow
    // and whatever is drawn next would be additive too.
    renderer->SetBlendState(&BlendState::Additive);
    lightCircle->DrawStretched(renderer, hole, 0.0f, {0.0f, 0.0f},
                               WhiteAlpha(fade * kTipLightOpacity));
    renderer->SetBlendState(kept);
}

void MapObjectTutorial::DrawArrow(Renderer* renderer, const MapObject& object) const
{
    if (!arrow->sprite) {
        return;
    }
    const float hotSpotX =
        object.typeDescriptor != nullptr ? object.typeDescriptor->HotSpotX : 0.0f;
    // It points at the top of what takes the click, not of the object's
    // frame: a build place's plot lies low in the frame of its building.
    const FloatPoint at{object.x + hotSpotX * object.w - arrow->GetWidth() / 2,
                        TouchBand(object).y - arrow->GetHeight() + kTipArrowBob * Bob()};
    // The product lets the arrow make way on its own and still fade out with the step.
    DrawPicture(renderer, *arrow, at, arrowAlpha * fade);
}

void MapObjectTutorial::Draw(Renderer* renderer)
{
    const auto* object = ObjectAs<MapObject>(target);
    // LightHole reads the selection ring and the light's height without testing them, so both are
    // checked here first.
    if (object == nullptr || fade == 0.0f || !object->selectionRing || !lightCircle->sprite) {
        return;
    }
    const FloatRect hole = LightHole(*object);
    // The order matters: the light lies over the dimmed map, and the arrow over both.
    DrawDimming(renderer, hole);
    DrawLightCircle(renderer, hole);
    DrawArrow(renderer, *object);
}

} // namespace Game
