/*
 * Serves the player's orders one at a time and shows resource amounts as floating texts. Update
 * takes the front of the queue as current and, one step per call, either gathers units for it or
 * hands out their work plans and moves it to the active list. A job stays active until none of its
 * units is still on its way; then they are released together. A cancel searches both lists, stops
 * the units and pays the cost back to the level.
 */
#include "units/tasks/GlobalTaskManager.h"

#include "buildings/Bridge.h"
#include "buildings/BuildingObject.h"
#include "buildings/ShuttleStation.h"
#include "buildings/StagedCrossing.h"
#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Font.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "gamedata/Player.h"
#include "gui/FloatText.h"
#include "hud/LevelCompletedWorkerZone.h"
#include "objects/ActiveObject.h"
#include "objects/CostGroups.h"
#include "units/people/Human.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/Task.h"

#include <cmath>

namespace Game {

namespace {

constexpr Color kRefundColour{0, 255, 0, 255};

// A missing player or ambient sound object does not silence the line; its test is just passed
// over.
bool VoicesSilenced(const GlobalTask& job)
{
    const auto* player = gGame != nullptr ? ObjectAs<Player>(gGame->currentPlayer) : nullptr;
    if (player != nullptr && player->DisableVoices) {
        return true;
    }
    if (ObjectAs<LevelCompletedWorkerZone>(job.target) != nullptr) {
        return true;
    }
    auto* ambient = gGame != nullptr ? ObjectAs<AmbientSoundManager>(gGame->ambientSound) : nullptr;
    return ambient != nullptr && !ambient->IsEffectChannelFree();
}

bool NeedsRepair(const Handle& target)
{
    // A crossing under way is still being built, and a burnt bridge keeps
    // its repaired level while it is rebuilt: neither counts as a mend.
    if (const auto* crossing = ObjectAs<StagedCrossing>(target)) {
        return crossing->stage >= StagedCrossing::kStages;
    }
    if (const auto* bridge = ObjectAs<Bridge>(target)) {
        return bridge->repairLevel == 0.0f;
    }
    if (const auto* building = ObjectAs<BuildingObject>(target)) {
        return !building->demolishing && building->broken;
    }
    const auto* station = ObjectAs<ShuttleStation>(target);
    return station != nullptr && station->repairProgress == 0.0f;
}

bool AwaitsBuilding(const Handle& target)
{
    const auto* building = ObjectAs<BuildingObject>(target);
    return building != nullptr && !building->demolishing && !building->broken &&
           building->buildProgress == 0.0f;
}

// A unit whose handle no longer gives an active object is passed over, so it cannot hold up the
// rest. A job without units counts as arrived and leaves the active list in the Update that
// dispatched it.
bool AllArrived(const GlobalTask& job)
{
    for (const Handle& unit : job.units) {
        const auto* active = ObjectAs<ActiveObject>(unit);
        if (active != nullptr && !active->assignedStepsDone) {
            return false;
        }
    }
    return true;
}

// The refund texts stand over the main building, or over the job's target
// in a level without one.
FloatPoint RefundAnchor(const GlobalTask& job)
{
    const Level* level = Level::Current();
    const GameObject* at = level != nullptr ? ObjectOf(level->mainBuilding) : nullptr;
    if (at == nullptr) {
        at = ObjectOf(job.target);
    }
    return at != nullptr ? FloatPoint{at->x + at->w / 2, at->y} : FloatPoint{0.0f, 0.0f};
}

// Index 0 is food, 1 wood and 2 stone. Everything else is drawn as silver, so a fifth amount would
// need its own case.
Handle NewAmountText(size_t resource, const WString& text, Color colour)
{
    switch (resource) {
    case 0:
        return NewResourceFloatText(text, String("data\\images\\gui\\resource_icons\\food_big"),
                                    colour);
    case 1:
        return NewResourceFloatText(text, String("data\\images\\gui\\resource_icons\\wood_big"),
                                    colour);
    case 2:
        return NewStoneFloatText(text, colour);
    default:
        return NewSilverFloatText(text, colour);
    }
}

} // namespace

void GlobalTaskManager::Enqueue(const Handle& job)
{
    if (queue.IndexOf(job) < 0) {
        queue.Add(job);
    }
}

void GlobalTaskManager::Update(float)
{
    if (queue.Count() > 0) {
        // Current stays the front of the queue until it is dispatched or cancelled, because new
        // jobs join at the end. DispatchCurrent relies on this when it removes index 0.
        if (!current) {
            current = queue.At(0);
        }
        if (ObjectAs<GlobalTask>(current)->needsUnits != 0) {
            AssignUnits();
        } else {
            DispatchCurrent();
        }
    }
    PruneFinished();
}

void GlobalTaskManager::AssignUnits()
{
    auto& job = *ObjectAs<GlobalTask>(current);
    Level* level = Level::Current();
    Array<Handle> chosen;
    // A job that needs nobody has no plans: it asks for nobody.
    if (level != nullptr && job.unitsNeeded > 0) {
        const Handle target = ObjectAs<Task>(job.approachPlans.At(0))->finalTarget;
        if (job.forDruids != 0) {
            level->ChooseDruidsForTask(job.unitsNeeded, chosen, target);
        } else {
            level->ChooseWorkersForTask(job.unitsNeeded, chosen, target);
        }
    }
    // Slots are cleared only while nobody is assigned yet. Units may come in several batches, and
    // clearing again for a later one would drop the places reserved for the first.
    if (job.unitsAssigned == 0) {
        if (auto* object = ObjectAs<MapObject>(job.target)) {
            object->ClearWorkerSlots();
        }
    }
    for (int32_t i = 0; i < chosen.Count(); ++i) {
        auto& unit = *ObjectAs<ActiveObject>(chosen.At(i));
        unit.ClearRunQueue();
        job.units.Add(chosen.At(i));
        // The first unit of a batch gets no delay and the others are spread out: index 2 gets
        // between 2.0 and 2.5.
        const float delay = i == 0 ? 0.0f : static_cast<float>(i) + Random::Float(0.0f, 0.5f);
        unit.AssignTask(job.approachPlans.At(0), delay);
        job.approachPlans.RemoveAt(0);
    }
    // The level may offer fewer units than asked for. With 3 needed and 2 chosen, 1 stays needed,
    // needsUnits stays set and the next Update asks for that one.
    job.unitsNeeded -= chosen.Count();
    job.unitsAssigned += chosen.Count();
    if (job.unitsNeeded < 1) {
        job.needsUnits = 0;
    }
}

void GlobalTaskManager::DispatchCurrent()
{
    queue.RemoveAt(0);
    auto& job = *ObjectAs<GlobalTask>(current);
    // The two arrays run in parallel: units stand in order of assignment and unit i takes work
    // plan i, so workPlans needs at least as many entries.
    for (int32_t i = 0; i < job.units.Count(); ++i) {
        ObjectAs<ActiveObject>(job.units.At(i))->ExecuteTask(job.workPlans.At(i));
    }
    if (job.units.Count() > 0) {
        PlayVoiceLine(job);
    }
    active.Add(current);
    current = Handle();
}

String VoiceLineOf(const GlobalTask& job)
{
    // The target's state is tested before the kind of unit, so druids sent to a broken or unbuilt
    // target get the worker lines too.
    if (NeedsRepair(job.target)) {
        return String("worker_will_fix");
    }
    if (AwaitsBuilding(job.target)) {
        return String("worker_will_build");
    }
    return String(job.forDruids != 0 ? "druid_onmyway" : "worker_onmyway");
}

void GlobalTaskManager::PlayVoiceLine(const GlobalTask& job) const
{
    if (VoicesSilenced(job)) {
        return;
    }
    const GameObject& first = *ObjectOf(job.units.At(0));
    if (auto sound = Resources::GetSound(VoiceLineOf(job))) {
        sound->PlayAt({first.x, first.y}, false);
    }
}

void GlobalTaskManager::PruneFinished()
{
    // The index moves on only when the job stays, since a removal brings the next job to the same
    // place.
    int32_t i = 0;
    while (i < active.Count()) {
        auto& job = *ObjectAs<GlobalTask>(active.At(i));
        if (AllArrived(job)) {
            job.ReleaseUnits();
            active.RemoveAt(i);
        } else {
            ++i;
        }
    }
}

bool GlobalTaskManager::WaitsForOthers(const Handle& unit) const
{
    const auto* arrived = ObjectAs<ActiveObject>(unit);
    if (arrived == nullptr || !arrived->assignedStepsDone) {
        return false;
    }
    // Only dispatched jobs are searched: a unit that arrives while its job is still gathering
    // others in the queue gets false here.
    for (const Handle& handle : active) {
        const auto& job = *ObjectAs<GlobalTask>(handle);
        if (job.units.IndexOf(unit) >= 0) {
            return !AllArrived(job);
        }
    }
    return false;
}

bool GlobalTaskManager::CancelIn(Array<Handle>& jobs, const Handle& object)
{
    for (int32_t i = 0; i < jobs.Count(); ++i) {
        const Handle handle = jobs.At(i);
        auto& job = *ObjectAs<GlobalTask>(handle);
        if (job.target != object) {
            continue;
        }
        // Otherwise Update would go on serving the withdrawn job. Once this is cleared, the next
        // Update takes the new front of the queue.
        if (current == handle) {
            current = Handle();
        }
        Withdraw(job);
        jobs.RemoveAt(i);
        return true;
    }
    return false;
}

void GlobalTaskManager::Withdraw(GlobalTask& job)
{
    // A druid without a hut keeps its queue when it stops: the refunded job
    // must not go on behind its walk home.
    for (const Handle& unit : job.units) {
        if (auto* active = ObjectAs<ActiveObject>(unit)) {
            active->ClearRunQueue();
        }
        if (auto* human = ObjectAs<Human>(unit)) {
            human->StopWork();
        }
    }
    RefundTask(job);
}

bool GlobalTaskManager::CancelTasksOf(const Handle& object)
{
    // The active list is searched only when no waiting job matches, so one call cancels at most
    // one job, a waiting one first.
    return CancelIn(queue, object) || CancelIn(active, object);
}

void GlobalTaskManager::RefundTask(GlobalTask& job)
{
    if (Level* level = Level::Current()) {
        level->AddResources(&job.cost);
    }
    // The level has received the cost as it stands; the clamp changes only this copy for the
    // texts. Amounts 50, -3, 0 and 10 become 50, 0, 0 and 10, which gives two texts.
    std::array<int32_t, 4> amounts = ProfitOf(job.cost);
    for (int32_t& amount : amounts) {
        amount = amount < 1 ? 0 : amount;
    }
    ShowResourceTexts(amounts, RefundAnchor(job), kRefundColour);
}

namespace {

// A float text of an earlier stack that is still to be seen.
bool StillShowing(const FloatText& text)
{
    return text.life >= 0.0f && (text.active || text.alpha > 0.0f);
}

// How far below the point a new stack starts: past the rows of earlier stacks
// at that point that are still to be seen, so that two orders paid in quick
// succession stay readable.
float FreeOffset(const FloatPoint& top, float step)
{
    const auto* screen = ObjectAs<GameScreen>(gGame->currentScreen);
    if (screen == nullptr) {
        return 0.0f;
    }
    float row = top.y;
    // A text skipped early in a pass can be in the way once the row has moved, so passes repeat
    // until nothing moves. With step 25, top 100 and text middles at 125 and then 100, the first
    // pass ends at 125, the second at 150 and the third changes nothing: the offset is 50.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Handle& object : screen->objects) {
            const auto* text = ObjectAs<FloatText>(object);
            if (text == nullptr || !StillShowing(*text) ||
                std::abs(text->x + text->w / 2.0f - top.x) >= text->w) {
                continue;
            }
            // Only ever down: in floats a row just set past a text can still
            // measure less than a step from it.
            const float middle = text->y + text->h / 2.0f;
            if (std::abs(middle - row) < step && middle + step > row) {
                row = middle + step;
                moved = true;
            }
        }
    }
    return row - top.y;
}

} // namespace

void ShowResourceTexts(const std::array<int32_t, 4>& amounts, const FloatPoint& top, Color colour)
{
    const float step = static_cast<float>(gGame->defaultFont->lineHeight) + 5.0f;
    // Measured once, before this stack adds its own rows. With a line height of 20, a free place
    // and amounts 50, 0, 10 and 0, the texts get offsets 0 and 25, as a zero takes no row.
    float offset = FreeOffset(top, step);
    for (size_t r = 0; r < amounts.size(); ++r) {
        if (amounts[r] == 0) {
            continue;
        }
        const WString number = WString::FromInt(amounts[r]);
        const Handle text =
            NewAmountText(r, amounts[r] > 0 ? WString(u"+") + number : number, colour);
        ObjectAs<FloatText>(text)->Show({Math::Round(top.x), Math::Round(top.y + offset)});
        offset += step;
    }
}

Handle NewResourceFloatText(const WString& text, const String& iconPath, Color colour)
{
    return New<FloatText>(text, iconPath, colour);
}

Handle NewStoneFloatText(const WString& text, Color colour)
{
    return NewResourceFloatText(text, String("data\\images\\gui\\resource_icons\\stone_big"),
                                colour);
}

Handle NewSilverFloatText(const WString& text, Color colour)
{
    return NewResourceFloatText(text, String("data\\images\\gui\\resource_icons\\silver_big"),
                                colour);
}

// Time is not one of the four amounts, so NewAmountText does not lead here.
Handle NewTimeFloatText(const WString& text, Color colour)
{
    return NewResourceFloatText(text, String("data\\images\\gui\\resource_icons\\time"), colour);
}

} // namespace Game
