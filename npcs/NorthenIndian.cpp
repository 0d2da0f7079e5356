/*
 * Dresses a Human in the Indian's picture sets and decides whether he is seen. Init builds the
 * sets through AddIndianSet; Update lets the base class go first, then sets outside from
 * HiddenOnRoute. Two free functions serve a departure: SendFreedPersonHome submits a walk with a
 * wait at its end, and LeaveLevelAfterStep flags a step's unit for removal.
 */
#include "npcs/NorthenIndian.h"

#include "descriptors/KindEditor.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "objects/OrientedAnimation.h"
#include "units/navigation/Spline.h"
#include "units/tasks/Task.h"

#include <array>
#include <initializer_list>

namespace Game {

namespace {

// West-facing pictures; the east half is their mirror.
constexpr std::array<const char*, 5> kIndianFacings = {"n", "nw", "w", "sw", "s"};
constexpr float kIndianRunFrameTime = 0.05f;
constexpr float kIndianHammerFrameTime = 0.1f;
constexpr float kIndianFunFrameTime = 0.075f;

void PlayIndianSetPingPong(OrientedAnimation& set)
{
    for (const Handle& direction : set.directions) {
        if (auto* animation = HandleOf<Animation>(direction).Get()) {
            animation->playMode = Animation::PingPong;
        }
    }
}

bool StartsWithIndianHidingPrefix(const String& name, std::initializer_list<const char*> prefixes)
{
    for (const char* prefix : prefixes) {
        if (name.StartsWith(String(prefix))) {
            return true;
        }
    }
    return false;
}

} // namespace

NorthenIndian::NorthenIndian()
{
    Init();
}

HandleOf<NorthenIndian> NewNorthenIndian()
{
    return New<NorthenIndian>();
}

void SendFreedPersonHome(Human& walker, const Delegate& onArrived)
{
    const Handle home = Level::Current()->mainBuilding;
    walker.NewTask();
    walker.AddStep(home);
    auto* wait = ObjectAs<Task>(walker.AddStep(String("idle"), false, kFreedPersonWaitSeconds));
    wait->currentTarget = home;
    // The start of the wait serves as the sign of arrival, since the walk is the step before it.
    // The callback has to be in place before SubmitTask hands the plan over.
    wait->onStart = onArrived;
    walker.SubmitTask();
}

void LeaveLevelAfterStep(const Handle& step)
{
    // Does nothing when the unit is already gone, but the step itself must still resolve to a
    // Task.
    if (GameObject* walker = ObjectOf(ObjectAs<Task>(step)->unit)) {
        walker->flaggedForRemoval = true;
    }
}

HandleOf<OrientedAnimation> NorthenIndian::AddIndianSet(const char* action, const char* folder)
{
    return AddFacingSet(action, String("Data\\Images\\northen_indians\\") + String(folder),
                        kIndianFacings);
}

void NorthenIndian::Init()
{
    const HandleOf<OrientedAnimation> stand = AddIndianSet("idle", "stand");
    // The stand, hammer and sound_fun sets play back and forth; move and jump_fun keep the mode
    // they were made with.
    PlayIndianSetPingPong(*stand);
    StandIdle(stand);
    AddIndianSet("move", "run")->SetFrameTime(kIndianRunFrameTime);
    const HandleOf<OrientedAnimation> hammer = AddIndianSet("hammer", "hammer");
    hammer->SetFrameTime(kIndianHammerFrameTime);
    PlayIndianSetPingPong(*hammer);
    AddIndianSet("jump_fun", "jump_fun")->SetFrameTime(kIndianFunFrameTime);
    const HandleOf<OrientedAnimation> sound = AddIndianSet("sound_fun", "sound_fun");
    sound->SetFrameTime(kIndianFunFrameTime);
    PlayIndianSetPingPong(*sound);
    typeDescriptor = WorkerEditor::GetOrCreate(String("Objects\\NorthenIndian"));
}

void NorthenIndian::Update(float dt)
{
    Human::Update(dt);
    const Task* step = HandleOf<Task>(currentStep).Get();
    if (waitTimer != 0.0f || held || step == nullptr || step->started == 0) {
        return;
    }
    outside = !HiddenOnRoute();
}

bool NorthenIndian::HiddenOnRoute() const
{
    const FloatPoint spot = GetHotSpot();
    // The casts drop the fraction: x 100.6 with a hot spot at 12.2 gives 112.
    const IntPoint foot{static_cast<int32_t>(x + spot.x), static_cast<int32_t>(y + spot.y)};
    const bool onSpline = currentSpline && currentSpline->points.Count() > 0;
    // The path's name is judged before the ground, so on these paths he is hidden over terrain of
    // every kind.
    if (currentSpline && currentSpline->metadata != nullptr &&
        StartsWithIndianHidingPrefix(currentSpline->metadata->Name,
                                     {"shuttle_forward", "shuttle_back", "air_path"})) {
        return true;
    }
    // A route begun on kind 3 hides him along its whole spline, wherever his foot is, while kind 4
    // hides him only as long as his foot is on it. Without spline points both tests use the foot,
    // so either kind hides him.
    const IntPoint start = onSpline ? currentSpline->points.At(0) : foot;
    return TerrainKindAt(start) == kHiddenRouteTerrain || TerrainKindAt(foot) == kHiddenFootTerrain;
}

} // namespace Game
