#include "tools/levelplay/ExploreJudge.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "objects/MapObject.h"
#include "tools/levelplay/ExploreObjects.h"
#include "tools/levelplay/LevelReach.h"
#include "tools/levelplay/TraceObserver.h"

namespace levelplay {

namespace {

// Nothing to do for longer than this, with goals open, is a fault of the level.
constexpr uint32_t kIdleReportMs = 60000;

// An object with enter points, not a druids' job, in a level with a hall.
bool SettlersWalkTo(const Game::Level& level, const Game::GameObject& object)
{
    const Game::GameObjectEditor* placed = object.instanceDescriptor;
    return !level.mainBuilding.IsNull() && !object.usesDruids && placed != nullptr &&
           placed->TypeDescriptor != nullptr && placed->TypeDescriptor->EnterPoints.Count() > 0;
}

bool ReachedWithFerriesFree(Game::Level& level, const Game::GameObject& object)
{
    LevelReach reach(level);
    reach.Work();
    return reach.Reaches(object);
}

} // namespace

bool OutOfSettlersReach(Game::Level& level, const Game::GameObject& object)
{
    return SettlersWalkTo(level, object) && !ReachedWithFerriesFree(level, object);
}

bool OverAHeldFerry(Game::Level& level, const Game::GameObject& object)
{
    return !object.reachable && SettlersWalkTo(level, object) &&
           ReachedWithFerriesFree(level, object);
}

TakenWatch::TakenWatch(Game::Level& level, const Job& job, const TraceObserver& observer,
                       uint32_t paidByMs)
    : m_target(job.target), m_paidByMs(paidByMs), m_jobs(QueuedJobs(level)),
      m_resources(level.ResourceAmounts()), m_bonusesOn(BonusesOn(level))
{
    if (const auto* object = MapObjectOf(observer.Find(job.target))) {
        m_targetPresent = true;
        m_outOfReach = OutOfSettlersReach(level, *object);
        m_targetWork = object->workProgress;
        m_targetEntry = job.steps.size() == 1 ? object->ownIndex : 0;
        if (!ShopItemOf(job).empty()) {
            m_place = object->ownIndex;
            m_placed = BuildingOn(level, m_place);
        }
    }
}

void TakenWatch::Look(Game::Level& level, const TraceObserver& observer, uint32_t timeMs)
{
    if (m_took) {
        return;
    }
    if (m_place != 0) {
        LookAtPurchase(level);
        return;
    }
    const std::set<QueuedJob> now = QueuedJobs(level);
    if (m_targetEntry == 0) {
        for (const QueuedJob& job : now) {
            m_took = m_took || m_jobs.count(job) == 0;
        }
    } else {
        // A queued job that a settler takes up is listed anew: only one
        // more job for the object is the order's.
        m_took = m_took || JobsFor(now, m_targetEntry) > JobsFor(m_jobs, m_targetEntry);
    }
    const bool atOnce = timeMs <= m_paidByMs;
    // A payment tells of an order only when the order was not for one object,
    // whose own job tells: a click may reach another object over it.
    const std::array<int32_t, 4> resources = level.ResourceAmounts();
    for (size_t r = 0; r < resources.size() && atOnce && m_targetEntry == 0; ++r) {
        m_took = m_took || resources[r] < m_resources[r];
    }
    m_started = atOnce ? BonusesOn(level) & ~m_bonusesOn : 0;
    m_took = m_took || m_started != 0;
    if (m_targetPresent) {
        LookAtObject(observer, atOnce);
    }
}

// A purchase is taken when a new building stands on its place: a click on a
// place that holds one works that building instead.
void TakenWatch::LookAtPurchase(const Game::Level& level)
{
    const int32_t placed = BuildingOn(level, m_place);
    m_took = placed != 0 && placed != m_placed;
}

// An object that had no job takes one or goes; one that had a job and lets it
// go at once was told to (a lever released). A job that ends later is not
// this order's doing.
void TakenWatch::LookAtObject(const TraceObserver& observer, bool atOnce)
{
    const auto* object = MapObjectOf(observer.Find(m_target));
    // A job queued before the order may start meanwhile: that is not the
    // order's doing either.
    if (m_targetWork < 0.0f && JobsFor(m_jobs, m_targetEntry) == 0) {
        m_took = m_took || object == nullptr || object->workProgress >= 0.0f;
    } else if (atOnce) {
        m_took = m_took || (object != nullptr && object->workProgress < 0.0f);
    }
}

void IdleWatch::Look(bool idle, uint32_t timeMs)
{
    if (!idle) {
        Finish(timeMs);
    } else if (!m_from) {
        m_from = timeMs;
    }
}

void IdleWatch::Finish(uint32_t timeMs)
{
    if (m_from && timeMs - *m_from > kIdleReportMs &&
        (!m_longest || timeMs - *m_from > m_longest->lengthMs)) {
        m_longest = IdleStretch{*m_from, timeMs - *m_from};
    }
    m_from.reset();
}

} // namespace levelplay
