/*
 * A heap of grass, woods and stones that a crew clears layer by layer. Init picks the pictures,
 * dust and cost row by variant, and Update lets the heap be selected while its goal is open.
 * DoAction queues a job with one plan per worker, whose steps call back into this object: progress
 * fades a layer, a finish opens more ground, and WaitForCrew gathers the crew between phases. The
 * last finish advances the goal and books the gain.
 */
#include "obstacles/ArenaTrash.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "hud/GoalItem.h"
#include "objects/Animation.h"
#include "objects/CostGroups.h"
#include "objects/ObjectsInfo.h"
#include "units/people/Worker.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>

namespace Game {

namespace {

// A null descriptor marks an unused place, which Init skips.
struct TrashDust {
    const char* descriptor;
    const char* effect;
};

// The cost row is a pointer to member because this table is constant, while the rows belong to the
// running game's objectsInfo.
struct TrashLook {
    ObjectInfo ObjectsInfo::*row;
    const char* textKey;
    const char* grass;
    const char* woods;
    const char* stones;
    // Up to three woods clouds; the rest empty.
    TrashDust woodsDust[3];
    TrashDust stonesDust;
};

constexpr const char* kTrashBigDust = "data\\particles\\build_dust.pyro";
constexpr const char* kTrashSmallDust = "data\\particles\\build_dust_small.pyro";

// Variants 1 to 3.
constexpr TrashLook kTrashLooks[] = {
    {&ObjectsInfo::Trash1,
     "Trash 1 info",
     "data\\images\\objects\\tictactoe\\grass_1",
     "data\\images\\objects\\tictactoe\\woods_1",
     "data\\images\\objects\\tictactoe\\stones_1",
     {{"Objects\\ArenaTrash_1\\Particles\\wood_1", kTrashBigDust},
      {"Objects\\ArenaTrash_1\\Particles\\wood_2", kTrashSmallDust},
      {"Objects\\ArenaTrash_1\\Particles\\wood_3", kTrashSmallDust}},
     {"Objects\\ArenaTrash_1\\Particles\\stones_1", kTrashBigDust}},
    {&ObjectsInfo::Trash2,
     "Trash 2 info",
     "data\\images\\objects\\tictactoe\\grass_2",
     "data\\images\\objects\\tictactoe\\woods_2",
     "data\\images\\objects\\tictactoe\\stones_2",
     {{"Objects\\ArenaTrash_2\\Particles\\wood_2", kTrashSmallDust},
      {"Objects\\ArenaTrash_2\\Particles\\wood_3", kTrashSmallDust},
      {}},
     {"Objects\\ArenaTrash_2\\Particles\\stones_1", kTrashBigDust}},
    {&ObjectsInfo::Trash3,
     "Trash 3 info",
     "data\\images\\objects\\tictactoe\\grass_3",
     "data\\images\\objects\\tictactoe\\woods_3",
     "data\\images\\objects\\tictactoe\\stones_3",
     {{"Objects\\ArenaTrash_3\\Particles\\wood_2", kTrashSmallDust},
      {"Objects\\ArenaTrash_3\\Particles\\wood_3", kTrashSmallDust},
      {}},
     {"Objects\\ArenaTrash_3\\Particles\\stones_1", kTrashBigDust}},
};

constexpr int32_t kFirstTrashVariant = 1;
// Splits the time and scales workProgress. The phases themselves are written out in DoAction and
// in the progress handlers, with their offsets of 1 and 2, so this number cannot change alone.
constexpr int32_t kTrashPhases = 3;
// Blocking areas of the descriptor: all three layers, woods and stones,
// stones, and none.
constexpr int32_t kTrashWoodsArea = 1;
constexpr int32_t kTrashStonesArea = 2;
constexpr int32_t kTrashClearedArea = 3;

HandleOf<ParticlesObject> NewTrashDust(const TrashDust& dust)
{
    return HandleOf<ParticlesObject>(NewParticlesObject(
        String(dust.effect), GameObjectEditor::GetOrCreate(String(dust.descriptor)), true));
}

// A timed step of the crew; only worker 0's reports back.
Handle NewTrashPhaseStep(const char* action, float duration, const Handle& target, bool reports,
                         Delegate progress, Delegate finish)
{
    HandleOf<Task> step(NewNamedTask(String(action), Handle(), duration));
    step->currentTarget = target;
    if (reports) {
        step->onProgress = progress;
        step->onFinish = finish;
    }
    return step;
}

// The walk to a work point of the next phase, with the crew's barrier.
Handle NewTrashRegroupStep(const Handle& target, int32_t workPoint, Delegate wait)
{
    HandleOf<Task> move = New<Task>(Handle(), target, workPoint);
    move->action = String("move");
    move->onStart = wait;
    return move;
}

void SetTrashDustPlaying(Array<HandleOf<ParticlesObject>>& clouds, bool playing)
{
    for (const HandleOf<ParticlesObject>& cloud : clouds) {
        if (playing) {
            cloud->Start(0.0f);
        } else {
            cloud->Stop();
        }
    }
}

} // namespace

ArenaTrash::ArenaTrash(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

ArenaTrash::~ArenaTrash() = default;

// The range follows the table: three entries admit 1 to 3, and a fourth would admit 4. Init relies
// on this check before it subtracts kFirstTrashVariant and indexes.
bool ArenaTrash::HasVariant(int32_t variant)
{
    return variant >= kFirstTrashVariant &&
           variant < kFirstTrashVariant + static_cast<int32_t>(std::size(kTrashLooks));
}

void ArenaTrash::Init(ObjectEditor* type)
{
    if (HasVariant(type->Variant)) {
        const TrashLook& look = kTrashLooks[type->Variant - kFirstTrashVariant];
        textKey = String(look.textKey);
        // This points into the game's own table and copies nothing, so a row that is refilled
        // later is seen here as well.
        actionInfo = &(gGame->objectsInfo.*look.row);
        grassImage = NewAnimation(look.grass);
        woodsImage = NewAnimation(look.woods);
        stonesImage = NewAnimation(look.stones);
        for (const TrashDust& dust : look.woodsDust) {
            if (dust.descriptor != nullptr) {
                woodsDust.Add(NewTrashDust(dust));
            }
        }
        stonesDust.Add(NewTrashDust(look.stonesDust));
    }
    grassAlpha = stonesAlpha = woodsAlpha = 1.0f;
    goalLink = LevelGoal(kCleanArenaGoal);
    goalBound = true;
    roadObstacle = true;
    // Outline 0 is the area blocked by all three layers. The grid is refreshed last, once the
    // obstacle's state is set.
    outlineIndex = 0;
    RefreshLevelWalkGrid();
}

// WaitForCrew opens at this number, so it has to equal the unitsNeeded of the job that DoAction
// builds from the same kBuildCost. Were it larger, the crew would stay held.
int32_t ArenaTrash::CrewSize() const
{
    return CostOf(*actionInfo, kBuildCost).people;
}

void ArenaTrash::Update(float dt)
{
    // The dust follows the middle of the bounds, so a heap at x 100 that is 60 wide has its clouds
    // at 130.
    const FloatPoint centre{x + w / 2.0f, y + h / 2.0f};
    for (auto* clouds : {&woodsDust, &stonesDust}) {
        for (const HandleOf<ParticlesObject>& cloud : *clouds) {
            cloud->anchor = centre;
        }
    }
    auto* goal = ObjectAs<GoalItem>(goalLink);
    // Work under way rules selection out through workProgress. After the last phase workProgress
    // is -1 and would pass that test again, and it is the alphas at 0 that keep a cleared heap
    // from being chosen. The goal must be unfinished while its group counts as completed.
    selectable = stonesAlpha > 0.0f && grassAlpha > 0.0f && woodsAlpha > 0.0f &&
                 workProgress <= 0.0f && goal != nullptr && goal->IsGroupCompleted() &&
                 !goal->IsCompleted();
    hoverHighlight = selectable;
    MapObject::Update(dt);
}

// Takes the box round all layers that have a sprite. The first one seeds the edges instead of
// zero: layers spanning 20 to 80 and 40 to 100 give left 20 and width 80, where a start from 0
// would pull the left edge to 0. With no layer the box is empty and lies at the placed position.
void ArenaTrash::UpdateBounds()
{
    const FloatPoint at = PlacedPosition();
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool first = true;
    for (const Animation* layer : {grassImage.Get(), woodsImage.Get(), stonesImage.Get()}) {
        if (layer == nullptr || !layer->sprite) {
            continue;
        }
        const FloatRect& frame = layer->sprite->bounds;
        left = first ? frame.x : std::min(left, frame.x);
        top = first ? frame.y : std::min(top, frame.y);
        right = first ? frame.x + frame.width : std::max(right, frame.x + frame.width);
        bottom = first ? frame.y + frame.height : std::max(bottom, frame.y + frame.height);
        first = false;
    }
    x = at.x + left;
    y = at.y + top;
    w = right - left;
    h = bottom - top;
}

void ArenaTrash::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    // Later entries are drawn over earlier ones, so the stones lie on top.
    const std::pair<Animation*, float> layers[] = {{grassImage.Get(), grassAlpha},
                                                   {woodsImage.Get(), woodsAlpha},
                                                   {stonesImage.Get(), stonesAlpha}};
    for (const auto& [layer, alpha] : layers) {
        if (layer != nullptr && layer->sprite) {
            layer->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(alpha)));
        }
    }
}

// Each worker gets one approach and five steps: work, regroup, work, regroup, work. Worker i
// stands at point i for the grass, n + i for the woods and 2n + i for the stones, so in a crew of
// 3 worker 1 uses points 1, 4 and 7, and the heap needs 3n points in all. A TimeCost of 30 makes
// each phase last 10.
void ArenaTrash::DoAction()
{
    HandleOf<GlobalTask> job = NewPaidJob(*this, *actionInfo, kBuildCost);
    const int32_t n = job->unitsNeeded;
    const float third = actionInfo->TimeCost / static_cast<float>(kTrashPhases);
    const Handle target(ownIndex);
    const Delegate wait(ownIndex, &ArenaTrash::WaitForCrew);
    for (int32_t i = 0; i < n; ++i) {
        job->approachPlans.Add(New<Task>(Handle(), target, i));
        HandleOf<Task> plan = New<Task>(Handle());
        // With one reporter each finish handler runs once per phase and not once per worker. That
        // matters most for OnStonesCleared, which advances the goal and books the gain.
        const bool reports = i == 0;
        plan->steps.Add(NewTrashPhaseStep("action", third, target, reports,
                                          Delegate(ownIndex, &ArenaTrash::OnGrassProgress),
                                          Delegate(ownIndex, &ArenaTrash::OnGrassCleared)));
        plan->steps.Add(NewTrashRegroupStep(target, n + i, wait));
        plan->steps.Add(NewTrashPhaseStep("axe", third, target, reports,
                                          Delegate(ownIndex, &ArenaTrash::OnWoodsProgress),
                                          Delegate(ownIndex, &ArenaTrash::OnWoodsCleared)));
        plan->steps.Add(NewTrashRegroupStep(target, 2 * n + i, wait));
        plan->steps.Add(NewTrashPhaseStep("pick", third, target, reports,
                                          Delegate(ownIndex, &ArenaTrash::OnStonesProgress),
                                          Delegate(ownIndex, &ArenaTrash::OnStonesCleared)));
        job->workPlans.Add(plan);
    }
    QueueJob(*this, job);
}

// Runs as each worker starts a regroup walk. In a crew of 3 the first two are held; the third
// brings the count to 3 and all of them are released, itself included.
void ArenaTrash::WaitForCrew(Handle step)
{
    const auto* task = ObjectAs<Task>(step);
    auto* worker = task != nullptr ? ObjectAs<Worker>(task->unit) : nullptr;
    if (worker == nullptr) {
        return;
    }
    waitingCrew.Add(task->unit);
    worker->held = true;
    if (waitingCrew.Count() != CrewSize()) {
        return;
    }
    for (const Handle& waiting : waitingCrew) {
        ObjectAs<Worker>(waiting)->held = false;
    }
    // The same list serves the barrier before the woods and the one before the stones, so it has
    // to start empty for the second.
    waitingCrew.Clear();
}

// The index changes before the refresh, so that the grid is rebuilt with the new area.
void ArenaTrash::OpenArea(int32_t area)
{
    outlineIndex = area;
    RefreshLevelWalkGrid();
}

// Half way through its own phase, p = 0.5, this gives a workProgress of about 0.17, the woods
// handler 0.5 and the stones handler about 0.83, so the three phases join into one run from 0 to
// 1.
void ArenaTrash::OnGrassProgress(Handle step)
{
    const float p = StepFraction(step);
    workProgress = p / kTrashPhases;
    grassAlpha = 1.0f - p;
}

void ArenaTrash::OnGrassCleared(Handle)
{
    // Set outright, since the last progress report need not have come at exactly p = 1.
    grassAlpha = 0.0f;
    OpenArea(kTrashWoodsArea);
}

void ArenaTrash::OnWoodsProgress(Handle step)
{
    const float p = StepFraction(step);
    workProgress = (p + 1.0f) / kTrashPhases;
    woodsAlpha = 1.0f - p;
    // The work steps carry only progress and finish handlers, so the dust is started from here, on
    // each report, and stopped by OnWoodsCleared.
    SetTrashDustPlaying(woodsDust, true);
}

void ArenaTrash::OnWoodsCleared(Handle)
{
    woodsAlpha = 0.0f;
    OpenArea(kTrashStonesArea);
    SetTrashDustPlaying(woodsDust, false);
}

void ArenaTrash::OnStonesProgress(Handle step)
{
    const float p = StepFraction(step);
    workProgress = (p + 2.0f) / kTrashPhases;
    stonesAlpha = 1.0f - p;
    SetTrashDustPlaying(stonesDust, true);
}

void ArenaTrash::OnStonesCleared(Handle step)
{
    SetTrashDustPlaying(stonesDust, false);
    // Takes the value out of the 0 to 1 that the progress handlers produce.
    workProgress = -1.0f;
    stonesAlpha = 0.0f;
    OpenArea(kTrashClearedArea);
    // A barrier that opens empties the list itself; this drops any unit still on it.
    waitingCrew.Clear();
    const Handle self(ownIndex);
    // The gain, experience and sound below follow whether or not a goal is linked.
    if (goalLink) {
        AdvanceGoal(goalLink, self);
    }
    roadObstacle = false;
    BookGainAtSource(step, *actionInfo, self);
    ReportExperience(String("action_remove_roadwoods"));
    PlayWorkFinishSound({x, y});
}

} // namespace Game
