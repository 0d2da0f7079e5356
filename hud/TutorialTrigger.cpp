/*
 * Turns a tip's trigger number into a verdict of Ready, Wait or Skip, using only the number, the
 * value and the facts passed in. JudgeTrigger splits the number range: the resource comparisons go
 * through arithmetic on the number, the building checks share one function, and the rest are
 * tested directly. Nothing is remembered between calls, so equal input gives an equal verdict.
 */
#include "hud/TutorialTrigger.h"

namespace Game {

namespace {

// The trigger numbers past the resource comparisons.
constexpr int32_t kTriggerNone = 0;
constexpr int32_t kFirstResourceTrigger = 1;
// Four resources times five comparisons fill 1 to 20; a further resource would move this bound and
// the numbers after it.
constexpr int32_t kLastResourceTrigger = 20;
constexpr int32_t kComparisons = 5;
constexpr int32_t kWorkerFree = 21;
constexpr int32_t kObjectAvailable = 22;
constexpr int32_t kObjectHasResources = 23;
constexpr int32_t kCanRepair = 24;
constexpr int32_t kCanDemolish = 25;
constexpr int32_t kCanUpgrade = 26;
constexpr int32_t kCanCollect = 27;

TriggerVerdict ReadyWhen(bool ready)
{
    return ready ? TriggerVerdict::Ready : TriggerVerdict::Wait;
}

// Greater, greater or equal, equal, less, less or equal, in that order.
bool Compare(int32_t comparison, int32_t amount, int32_t value)
{
    switch (comparison) {
    case 0:
        return amount > value;
    case 1:
        return amount >= value;
    case 2:
        return amount == value;
    case 3:
        return amount < value;
    default:
        return amount <= value;
    }
}

TriggerVerdict JudgeResource(int32_t trigger, int32_t value, const TriggerFacts& facts)
{
    // The remainder picks the comparison, the quotient the resource: trigger 8 gives index 7, so
    // comparison 2 (equal) on amount 1 (wood).
    const int32_t index = trigger - kFirstResourceTrigger;
    return ReadyWhen(
        Compare(index % kComparisons, facts.amounts[size_t(index / kComparisons)], value));
}

TriggerVerdict JudgeBuilding(int32_t trigger, const TriggerFacts& f)
{
    // A target that is no building gets Skip, since waiting would not help.
    if (!f.building) {
        return TriggerVerdict::Skip;
    }
    switch (trigger) {
    case kCanRepair:
        if (!f.broken) {
            return TriggerVerdict::Skip;
        }
        return ReadyWhen(f.available && f.canRepair && !f.mainBuilding && f.idle);
    case kCanDemolish:
        return ReadyWhen(f.available && f.canDemolish && !f.mainBuilding && f.idle);
    case kCanUpgrade:
        // Without a next row there is nothing to upgrade to, so the tip does not wait.
        if (!f.hasNextRow) {
            return TriggerVerdict::Skip;
        }
        // A house with stock waits here until the stock is gone.
        return ReadyWhen(f.available && !f.broken && f.canUpgrade && f.idle &&
                         !(f.house && f.stocked));
    // Only kCanCollect arrives here, because JudgeTrigger passes on just the four building
    // numbers.
    default:
        if (!f.house && !f.factory) {
            return TriggerVerdict::Skip;
        }
        // A timer at -0.5 is idle but not cleared, so it still waits. A factory needs no stock.
        return ReadyWhen(f.available && !f.broken && f.canCollect && f.idle && f.timerCleared &&
                         (f.factory || f.stocked));
    }
}

} // namespace

TriggerVerdict JudgeTrigger(int32_t trigger, int32_t value, const TriggerFacts& facts)
{
    if (trigger == kTriggerNone) {
        return ReadyWhen(facts.hasTarget);
    }
    if (trigger >= kFirstResourceTrigger && trigger <= kLastResourceTrigger) {
        return JudgeResource(trigger, value, facts);
    }
    switch (trigger) {
    case kWorkerFree:
        return ReadyWhen(value <= facts.workers);
    case kObjectAvailable:
        return ReadyWhen(facts.available);
    case kObjectHasResources:
        return ReadyWhen(facts.affordable && facts.freeUnits && facts.available);
    case kCanRepair:
    case kCanDemolish:
    case kCanUpgrade:
    case kCanCollect:
        return JudgeBuilding(trigger, facts);
    default:
        return TriggerVerdict::Ready;
    }
}

} // namespace Game
