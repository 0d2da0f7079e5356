#pragma once

// How the level explorer gives its jobs: each step's input at its time,
// kept as the level player's actions so that a trace plays the same run
// again; and the inputs a player gives whatever his job, a waiting dialog's
// answer and a token at rest.

#include "tools/levelplay/ExploreJobs.h"
#include "tools/levelplay/ScriptInput.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Game {
class Level;
} // namespace Game

namespace levelplay {

class DialogWatch;
class TraceObserver;

class OrderInputs {
public:
    OrderInputs(const ReplayPlan& plan, TraceObserver& observer, DialogWatch& dialogs,
                std::vector<TraceAction>& actions)
        : m_plan(plan), m_observer(observer), m_dialogs(dialogs), m_actions(actions)
    {
    }

    // The job's steps, each due at its delay from then; when the last is.
    uint32_t Schedule(const Job& job, uint32_t timeMs);
    // The steps due by then, in their order.
    void GiveDue(Game::Level& level, uint32_t timeMs);
    // Whether steps are still to be given.
    bool StepsDue() const { return !m_due.empty(); }
    void Press(ScreenPoint point, Game::Level& level, uint32_t timeMs);
    // A shop left open and the demolition button left on would take the next
    // click for themselves.
    void TidyUp(Game::Level& level, uint32_t timeMs);
    // A dialog that waits for the player gets what the replay gave it there,
    // again while it still waits a while later (its choices shown only once
    // its talk has been read, later than in the replay's play).
    void Answer(Game::Level& level, uint32_t timeMs);
    void GatherTokens(Game::Level& level, uint32_t timeMs);

private:
    struct Due {
        uint32_t atMs;
        JobStep step;
    };

    void Give(const TraceAction& action, Game::Level& level);
    void GiveStep(const JobStep& step, Game::Level& level, uint32_t timeMs);
    void GiveShopItem(const std::string& item, Game::Level& level, uint32_t timeMs);

    const ReplayPlan& m_plan;
    TraceObserver& m_observer;
    DialogWatch& m_dialogs;
    std::vector<TraceAction>& m_actions;
    std::vector<Due> m_due;
    // Each dialog opening answered, and when its answer is due.
    std::map<std::pair<std::string, int32_t>, uint32_t> m_answered;
    uint32_t m_tokensPressedMs = 0;
};

} // namespace levelplay
