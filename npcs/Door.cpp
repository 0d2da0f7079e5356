/*
 * Moves a door between shut and open and keeps the walk grid in step with it. Open and Close set
 * the aim; Update moves opening towards it, reports each full opening once and retries a close
 * that was asked for. A whole door frees its area when fully open. A broken one stops at
 * kBrokenOpening and becomes a job, picked away stage by stage through DoAction's callbacks.
 * outlineIndex has to be set before each grid refresh.
 */
#include "npcs/Door.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "hud/ShopStepParts.h"
#include "npcs/DoorGroup.h"
#include "npcs/NPCDialogDunmeli.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "objects/SinkingPicture.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/RouteCheck.h"
#include "units/people/Druid.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

struct DoorLook {
    int32_t variant;
    const char* image;
    bool mirrored;
};

// Variants 10 to 12 are 0 to 2 mirrored.
constexpr DoorLook kDoorLooks[] = {
    {0, "data\\images\\doors\\door_small", false},  {1, "data\\images\\doors\\door_big", false},
    {2, "data\\images\\doors\\door_medium", false}, {10, "data\\images\\doors\\door_small", true},
    {11, "data\\images\\doors\\door_big", true},    {12, "data\\images\\doors\\door_medium", true},
};
constexpr const char* kStageImages[] = {"data\\images\\doors\\door_big_stage_1",
                                        "data\\images\\doors\\door_big_stage_2"};
constexpr const char* kStageKeys[] = {"broken door 0 info", "broken door 1 info",
                                      "broken door 2 info"};
// Only the big door tells about being broken.
constexpr int32_t kComicsVariant = 1;

const DoorLook* DoorLookOf(int32_t variant)
{
    const auto* look = std::find_if(std::begin(kDoorLooks), std::end(kDoorLooks),
                                    [&](const DoorLook& l) { return l.variant == variant; });
    return look != std::end(kDoorLooks) ? look : nullptr;
}

HandleOf<Animation> DoorAnimation(const char* path, bool mirrored)
{
    HandleOf<Animation> animation = NewAnimation(path);
    animation->mirrorX = mirrored;
    return animation;
}

// Everybody whose way a shut door could cut: every worker and druid, and
// every object with a job queued or under way.
RouteSelection EverybodyAndEveryJob(const Level& level)
{
    // Each object lands in one list at most, with workers and druids sorted out before the test
    // for jobs. A workProgress of -1 means no job.
    RouteSelection who;
    for (const Handle& object : level.objects) {
        if (ObjectAs<Worker>(object) != nullptr) {
            who.workers.push_back(object);
        } else if (ObjectAs<Druid>(object) != nullptr) {
            who.druids.push_back(object);
        } else if (const auto* worked = ObjectAs<MapObject>(object);
                   worked != nullptr && worked->workProgress != -1.0f) {
            who.busy.push_back(object);
        }
    }
    return who;
}

ObjectInfo* StageRow(int32_t stage)
{
    ObjectsInfo& rows = gGame->objectsInfo;
    ObjectInfo* stageRows[] = {&rows.BrokenDoor0, &rows.BrokenDoor1, &rows.BrokenDoor2,
                               &rows.SimpleNpc};
    // Stage 1 gives BrokenDoor1; a door picked through all its stages gets the last row,
    // SimpleNpc.
    return stageRows[std::clamp(stage, 0, Door::kStages)];
}

// Does nothing without a current level or a map.
void RefreshDoorGrid(bool keepTaskRoutes)
{
    const Level* level = Level::Current();
    if (auto* map = level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr) {
        map->Refresh(true, keepTaskRoutes);
    }
}

} // namespace

Door::Door(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    Init(type, instance);
}

Door::~Door()
{
    for (HandleOf<Animation>& image : images) {
        image.Release();
    }
}

bool Door::HasVariant(int32_t variant)
{
    return DoorLookOf(variant) != nullptr;
}

void Door::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    comicsDone = true;
    if (const DoorLook* look = DoorLookOf(type->Variant)) {
        images[0] = DoorAnimation(look->image, look->mirrored);
        images[1] = DoorAnimation(kStageImages[0], look->mirrored);
        images[2] = DoorAnimation(kStageImages[1], look->mirrored);
        // False only for variant 1; its mirrored twin, 11, counts as done from the start.
        comicsDone = look->variant != kComicsVariant;
    }
    stage = 0;
    crossfade = 0.0f;
    broken = instance != nullptr && instance->Broken;
    // A broken door gets stuck at this share of the full opening.
    maxOpening = broken ? kBrokenOpening : 1.0f;
    fullyOpenedGiven = false;
    opening = openDelay = 0.0f;
    open = false;
    selectable = acceptsTouch = false;
    outlineIndex = kClosedArea;
    closeRequested = false;
    closeCountdown = kFirstCloseDelay;
    layer = -2;
    UpdateRowAndText();
}

void Door::Open(float delay)
{
    // An open door with a close pending goes on instead: the request is cancelled and the full
    // opening is reported anew.
    if (open && !closeRequested) {
        return;
    }
    fullyOpenedGiven = false;
    openDelay = delay;
    open = true;
    closeRequested = false;
    SetHighlighted(0);
    PlayEffectSound("gate_vertical_down", PlacedPosition());
}

void Door::Close()
{
    Level* level = Level::Current();
    // Refusing leaves closeRequested as it was, so a close that was asked for is tried again
    // later.
    if (broken || level == nullptr || level->paused || LevelShopShown()) {
        return;
    }
    const RouteSelection who = EverybodyAndEveryJob(*level);
    // Set before the check, so that the routes are judged with the door counted as shut.
    outlineIndex = kClosedArea;
    static bool homeLogged = false;
    if (!RoutesStayOpen(*level, who, homeLogged)) {
        // Shutting would cut somebody off: the area opens again, and the request stays for the
        // next try.
        outlineIndex = kOpenArea;
        RefreshDoorGrid(true);
        return;
    }
    RefreshDoorGrid(false);
    // Cleared only on success. The grid is already closed here, while the picture moves back over
    // the following updates.
    open = closeRequested = false;
    SetGroupFires(GroupOf(*this), false);
    PlayEffectSound("gate_vertical_up", PlacedPosition());
}

void Door::Update(float dt)
{
    UpdateRowAndText();
    // The wait holds everything, the map object's upkeep too.
    if (openDelay > 0.0f) {
        openDelay -= dt;
        return;
    }
    // The speed is a share of the full opening per second: at 0.5 a whole door would take 2 s. The
    // clamp lands exactly on maxOpening, which the equality test below depends on.
    opening = std::clamp(opening + (open ? kOpeningSpeed : -kOpeningSpeed) * dt, 0.0f, maxOpening);
    // Also true for a door that stands open but broken, until its last stage is picked away.
    roadObstacle = !open || (broken && stage < kStages);
    // The flag makes this happen once per opening; Open resets it.
    if (open && opening == maxOpening && !fullyOpenedGiven) {
        fullyOpenedGiven = true;
        OnFullyOpened();
    }
    TryCloseWhenAsked(dt);
    MapObject::Update(dt);
}

void Door::UpdateRowAndText()
{
    // Repeated on every update, so OnPickFinished only has to change the stage for row and text to
    // follow.
    actionInfo = StageRow(stage);
    textKey = String(stage < kStages ? kStageKeys[stage] : "");
}

void Door::TryCloseWhenAsked(float dt)
{
    if (!closeRequested) {
        return;
    }
    if (closeCountdown > 0.0f) {
        closeCountdown -= dt;
        return;
    }
    Close();
    // A new random wait after each try, so that a blocked door does not repeat the route check on
    // every update.
    closeCountdown = Random::Float(kCloseRetryMin, kCloseRetryMax);
}

void Door::OnFullyOpened()
{
    if (!broken) {
        outlineIndex = kOpenArea;
        RefreshDoorGrid(false);
        return;
    }
    // Close refuses a broken door, so a request left standing would be retried for nothing.
    closeRequested = false;
    if (stage >= kStages) {
        // Broken away: a later pull of its lever finds nothing left to work.
        return;
    }
    selectable = true;
    // The dialog is asked for once, however often the door is pulled open.
    if (!comicsDone) {
        comicsDone = true;
        if (Level* level = Level::Current()) {
            level->OpenWhenAtRest(NewBrokenDoorDialog());
        }
    }
    // The goal is bound only now, when the door has jammed and can be worked on.
    goalLink = LevelGoal(kBrokenDoorGoal);
    goalBound = true;
}

void Door::UpdateBounds()
{
    // Measured on the first picture whatever the stage, so the bounds do not change as pieces go.
    FitToSprite(PlacedPosition(), images[0].Get());
}

void Door::Draw(Renderer* renderer)
{
    // The present stage fades out as the next fades in: a crossfade of 0.25 gives 75% and 25%. At
    // the last stage there is no next picture, and the door fades to nothing.
    DrawStage(renderer, stage, 1.0f - crossfade);
    DrawStage(renderer, stage + 1, crossfade);
}

void Door::DrawStage(Renderer* renderer, int32_t index, float alpha) const
{
    // Covers the index past the last stage, as well as a door whose variant gave it no pictures.
    if (index < 0 || index >= kStages || !images[index] || !images[index]->sprite) {
        return;
    }
    const float range = instanceDescriptor != nullptr ? instanceDescriptor->Range : 0.0f;
    const FloatPoint at = PlacedPosition();
    Color colour = Color::White;
    colour.a = static_cast<uint8_t>(alpha * static_cast<float>(colour.a));
    // The picture sinks by a share of the descriptor's Range: 80 at half opening gives 40. Without
    // a descriptor it stays in place.
    DrawSinking(*renderer, *images[index], at, range * opening, y + h, colour);
}

void Door::DoAction()
{
    WorkStep pick;
    pick.action = String("pick");
    pick.duration = actionInfo->TimeCost;
    pick.idleAfter = false;
    pick.onStart = Delegate(ownIndex, &Door::OnPickStarted);
    pick.onProgress = Delegate(ownIndex, &Door::OnPickProgress);
    pick.onFinish = Delegate(ownIndex, &Door::OnPickFinished);
    OrderStandardJob(*this, *actionInfo, pick);
}

void Door::OnPickStarted(Handle)
{
    selectable = false;
}

void Door::OnPickProgress(Handle step)
{
    workProgress = StepFraction(step);
    // Held at 0 or above because DrawStage turns it into an alpha.
    crossfade = std::max(workProgress, 0.0f);
}

void Door::OnPickFinished(Handle)
{
    // Stage and crossfade change together: the picture that had just faded in becomes the base
    // one, with no visible jump.
    ++stage;
    workProgress = -1.0f;
    crossfade = 0.0f;
    selectable = true;
    // Every stage picked counts for the goal, not only the last.
    AdvanceGoal(goalLink, Handle(ownIndex));
    if (stage < kStages) {
        return;
    }
    // Nothing is left to pick: the door takes no more orders, its area opens for good and the goal
    // is let go.
    selectable = false;
    outlineIndex = kOpenArea;
    RefreshDoorGrid(false);
    goalLink.Release();
}

Handle NewBrokenDoorDialog()
{
    return NewNPCDialogDunmeli(String("broken_door_dialog.anm2"));
}

} // namespace Game
