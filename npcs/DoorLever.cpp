/*
 * Runs a lever from the order for a worker to the release. DoAction queues one roll step: its
 * start handler stores the worker as holder, swaps the picture and opens the doors, and its finish
 * handler keeps that worker busy and gives the goal point. A touch then runs Release, which frees
 * the worker, takes the point back and flags doors for closing. The holder handle and workProgress
 * carry the state between these calls; an empty holder means there is nothing to release.
 */
#include "npcs/DoorLever.h"

#include "buildings/BuildingEvents.h"
#include "buildings/MainBuilding.h"
#include "descriptors/ObjectEditor.h"
#include "environment/Fire.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "npcs/Door.h"
#include "npcs/DoorGroup.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <vector>

namespace Game {

namespace {

constexpr const char* kIdlePath = "data\\images\\doors\\door_lever";
constexpr const char* kOpeningPath = "data\\images\\doors\\door_lever_opening";

// Variant 1 stands the other way round; unknown variants show nothing.
bool LeverHasPictures(int32_t variant)
{
    return variant == 0 || variant == 1 || variant == 10 || variant == 11;
}

HandleOf<Animation> LeverAnimation(const char* path, bool mirrored)
{
    HandleOf<Animation> animation = NewAnimation(path);
    animation->mirrorX = mirrored;
    return animation;
}

// From the start in the direction, its frames set to where that begins.
void RestartLever(Animation& animation, Animation::PlayMode mode, int32_t frame)
{
    animation.playMode = mode;
    animation.elapsed = 0.0f;
    animation.frame = animation.previousFrame = frame;
    animation.cycles = 0;
}

// Without a sprite this is 0, so the forward test in Update fails at frame 0 and nothing moves.
int32_t LastLeverFrame(const Animation& animation)
{
    return animation.sprite ? animation.sprite->FrameCount() - 1 : 0;
}

// One play of "roll" by the main building's first worker; 0 when there is
// none to time it.
float RollLength()
{
    const Level* level = Level::Current();
    const auto* home = level != nullptr ? ObjectAs<MainBuilding>(level->mainBuilding) : nullptr;
    if (home == nullptr || home->workers.Count() == 0) {
        return 0.0f;
    }
    const auto* worker = ObjectAs<ActiveObject>(home->workers.At(0));
    return worker != nullptr ? ActionCycle(*worker, "roll").value_or(0.0f) : 0.0f;
}

// In level order, which the quest lever's stable sort relies on for ties; empty without a current
// level.
std::vector<Door*> LevelDoors()
{
    std::vector<Door*> doors;
    if (const Level* level = Level::Current()) {
        for (const Handle& object : level->objects) {
            if (auto* door = ObjectAs<Door>(object)) {
                doors.push_back(door);
            }
        }
    }
    return doors;
}

void PlayAtLever(const char* name, const DoorLever& lever)
{
    PlayEffectSound(name, lever.PlacedPosition());
}

} // namespace

DoorLever::DoorLever(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

DoorLever::~DoorLever()
{
    holder.Release();
    currentImage.Release();
    openingImage.Release();
    idleImage.Release();
}

void DoorLever::Init(ObjectEditor* type)
{
    questLever = false;
    actionInfo = &gGame->objectsInfo.DoorLever;
    textKey = String("door lever info");
    const int32_t variant = type != nullptr ? type->Variant : -1;
    if (LeverHasPictures(variant)) {
        idleImage = LeverAnimation(kIdlePath, variant == 1);
        openingImage = LeverAnimation(kOpeningPath, variant == 1);
        // Only reached for known variants: 10 and 11 become quest levers, while 12 has no pictures
        // and stays an ordinary one.
        questLever = variant >= 10;
    }
    // Empty for an unknown variant, which makes Update stop early and Draw paint nothing.
    currentImage = idleImage;
    alwaysInteractive = true;
    goalLink = LevelGoal(kUseLeverGoal);
    goalBound = true;
}

void DoorLever::OnTouchDown(const FloatPoint& point, int32_t id)
{
    if (flaggedForRemoval) {
        return;
    }
    MapObject::OnTouchDown(point, id);
    // OnRollStarted sets workProgress to 0.1 and Release sets it to -1, so a touch lets go during
    // the pull as well as during the hold.
    if (workProgress >= 0.0f && holder) {
        Release();
    }
}

void DoorLever::Update(float dt)
{
    MapObject::Update(dt);
    selectable = alwaysInteractive || (workProgress > 0.0f && holder);
    Animation* current = currentImage.Get();
    if (current == nullptr) {
        return;
    }
    // Plays once and rests on the end frame instead of wrapping: with 8 frames a pull stops at
    // frame 7 and a spring-back at frame 0.
    const bool canMove = current->playMode == Animation::Reverse
                             ? current->frame > 0
                             : current->frame < LastLeverFrame(*current);
    if (canMove) {
        current->previousFrame = current->frame;
        current->elapsed += dt;
        current->UpdateFrame();
    }
}

void DoorLever::UpdateBounds()
{
    // The idle picture gives the bounds even while the opening one is shown, so swapping pictures
    // does not change them.
    FitToSprite(PlacedPosition(), idleImage.Get());
}

void DoorLever::Draw(Renderer* renderer)
{
    if (currentImage && currentImage->sprite) {
        currentImage->Draw(renderer, PlacedPosition(), Color::White);
    }
}

void DoorLever::DoAction()
{
    WorkStep roll;
    roll.action = String("roll");
    roll.duration = RollLength();
    roll.idleAfter = false;
    roll.onStart = Delegate(ownIndex, &DoorLever::OnRollStarted);
    roll.onFinish = Delegate(ownIndex, &DoorLever::OnRollFinished);
    OrderStandardJob(*this, *actionInfo, roll);
}

void DoorLever::OnRollStarted(Handle step)
{
    selectable = false;
    // Stored at the start rather than the finish, so that a touch in mid-pull already finds
    // someone to release.
    holder = HandleOf<Worker>(ObjectAs<Task>(step)->unit);
    if (holder) {
        holder->atLever = true;
    }
    workProgress = kHeldTimer;
    if (openingImage) {
        currentImage = openingImage;
        RestartLever(*currentImage, Animation::Forward, 0);
    }
    if (questLever) {
        OpenAllDoorsInTurn();
        SetGroupFires(kQuestFireGroup, true);
    } else {
        OpenGroupDoors();
    }
    PlayAtLever("lever_mechanism_on", *this);
}

void DoorLever::OnRollFinished(Handle step)
{
    // A release during the pull has let this worker go already.
    if (!holder || Handle(holder) != ObjectAs<Task>(step)->unit) {
        return;
    }
    selectable = true;
    holder->held = holder->busy = holder->atLever = true;
    // One point for each hold: pulling, letting go and pulling again moves the goal by +1, -1 and
    // +1.
    if (goalLink && !goalGiven) {
        ObjectAs<GoalItem>(goalLink)->AddProgress(1, Handle(ownIndex));
        goalGiven = true;
    }
    if (questLever) {
        return;
    }
    // However many fires were lit, the sound plays once, at the last of them; a group without
    // fires stays silent.
    if (const Fire* last = SetGroupFires(GroupOf(*this), true)) {
        PlayEffectSound("torches_fire", last->PlacedPosition());
    }
}

void DoorLever::Release()
{
    if (!holder) {
        return;
    }
    workProgress = -1.0f;
    // The worker is freed through the handle, so the handle is dropped last. Once it is empty, a
    // second Release returns at once and a late OnRollFinished ignores this pull.
    holder->held = holder->busy = holder->atLever = false;
    holder->StopWork();
    holder.Release();
    if (openingImage) {
        currentImage = openingImage;
        RestartLever(*currentImage, Animation::Reverse, LastLeverFrame(*currentImage));
    }
    RequestClose();
    // A pull let go before its finish has given no point, so there is none to take back.
    if (goalLink && goalGiven) {
        ObjectAs<GoalItem>(goalLink)->AddProgress(-1, Handle(ownIndex));
        goalGiven = false;
    }
    PlayAtLever("lever_mechanism_off", *this);
}

void DoorLever::ShowIdle()
{
    currentImage = idleImage;
}

void DoorLever::OpenGroupDoors()
{
    for (Door* door : LevelDoors()) {
        if (GroupOf(*door) == GroupOf(*this)) {
            door->Open(0.0f);
        }
    }
}

// By ascending group, the first placed first among equal ones; doors at or
// above the limit take no part and stay shut.
void DoorLever::OpenAllDoorsInTurn()
{
    std::vector<Door*> doors = LevelDoors();
    // A door without a placement counts as group -1, so it passes this filter and sorts to the
    // front.
    std::erase_if(doors, [](const Door* door) { return GroupOf(*door) >= kQuestGroupLimit; });
    std::stable_sort(doors.begin(), doors.end(),
                     [](const Door* a, const Door* b) { return GroupOf(*a) < GroupOf(*b); });
    for (size_t i = 0; i < doors.size(); ++i) {
        // The first three doors get delays of 1.0, 2.5 and 4.0 s. The index counts doors, not
        // groups, so two doors of the same group also open one after the other.
        doors[i]->Open(kQuestFirstDelay + kQuestDelayStep * static_cast<float>(i));
    }
}

bool DoorLever::Opens(const Door& door) const
{
    // Repeats the tests by which the two opening methods pick their doors. RequestClose asks it of
    // the other levers, so a change to either rule has to be made here too.
    return questLever ? GroupOf(door) < kQuestGroupLimit : GroupOf(door) == GroupOf(*this);
}

// A door another lever still holds open stays open: letting go of the quest
// lever must not shut a gate whose own lever a worker holds.
void DoorLever::RequestClose()
{
    const Level* level = Level::Current();
    // Uses the level without a null check: it is called only for doors from LevelDoors, and that
    // list is empty when there is no level.
    const auto heldOpen = [&](const Door& door) {
        return std::any_of(level->objects.begin(), level->objects.end(), [&](const Handle& object) {
            const auto* lever = ObjectAs<DoorLever>(object);
            return lever != nullptr && lever != this && lever->holder && lever->Opens(door);
        });
    };
    for (Door* door : LevelDoors()) {
        // When a quest lever is let go while a worker holds the lever of group 3, the doors of
        // group 3 get no request but a door of group 4 does, unless another held lever opens it.
        if ((questLever || GroupOf(*door) == GroupOf(*this)) && !heldOpen(*door)) {
            door->closeRequested = true;
        }
    }
}

} // namespace Game
