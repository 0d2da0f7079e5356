#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/render/Tween.h"
#include "gamedata/LevelInfo.h"
#include "gui/Control.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// The live state of one goal kind while a level runs: progress towards the
// target, reached (its completion effect flying to the goal line) and then
// confirmed (the effect arrived), its caption in the goal line, and the blink
// of the objects that serve it when the player clicks the caption. A kind
// whose target is below 1 is not a goal of the level.
class GoalItem : public Control {
public:
    // Goals 0 to 3: wood, stone, silver and food.
    static constexpr int32_t kResourceGoalCount = 4;
    static constexpr int32_t kRestoreSettlementGoal = 37;

    explicit GoalItem(int32_t goalKind);

    void Init(int32_t goalKind);
    // The own target when above 0, else the level's amount for the kind.
    // row: the current level's row when the caller holds it (a pass over
    // every goal looks it up once); else it is looked up when needed.
    int32_t GetTarget(const LevelInfo* row = nullptr) const
    {
        return ownTarget > 0 ? ownTarget : Record(row).Amount;
    }
    // Used and no goal of its group short of its target. A group's kind that
    // the level does not use is met, here and in IsGroupCompleted alike.
    bool CanProgress() const;
    // Counts only while the group allows it; never past the target, and the
    // base follows the progress down. The first time the target is reached
    // the completion effect starts at the source. A job done while the goal
    // waits for its group is kept: most jobs can be done only once, and a
    // lost one would leave the level unwinnable. It counts once the goal
    // stands in the goal line, so that the player sees what it did; jobs
    // done meanwhile join it.
    void AddProgress(int32_t amount, Handle source);
    // The resource goals and the settlement's follow the level's own counts,
    // which hold what was done while they waited; every other kind counts
    // jobs, and keeps those done while it waits.
    static bool KeepsWaitingJobs(int32_t goalKind)
    {
        return goalKind >= kResourceGoalCount && goalKind != kRestoreSettlementGoal;
    }
    // Reached and confirmed; whether it is reached is worked out anew. row:
    // as for GetTarget.
    bool IsCompleted(const LevelInfo* row = nullptr);
    // Every goal of the group that the level uses completed; true for an
    // empty group.
    bool IsGroupCompleted();
    // The key by which the goal line is ordered.
    int32_t GetGoalId() const;
    // "name" or "name: done/target" for targets above 1.
    WString CaptionText() const;
    // The token, the gap and the caption, as drawn.
    float DrawnWidth() const;
    // The caption laid out anew from its text when the words would differ.
    void UpdateCaption();
    // Counting from nothing again; the own target stays.
    void Reset();
    // The objects that serve the goal blink together.
    void HighlightGoalObjects();
    // The completion effect's arrival: the experience, then confirmed.
    void OnGoalCompletedAnimationEnd(Handle item);

    // Highlights the goal's objects while it is open and its group is done.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // What every step reads comes first, together: the goals panel and the
    // screen pass over every goal kind in each step.
    int32_t kind = 0;
    // -1 while the level's amount applies.
    int32_t ownTarget = -1;
    // The target has been reached; the progress no longer changes.
    bool completed = false;
    // The completion effect has arrived.
    bool confirmed = false;
    bool wasShown = false;
    // Decided each frame by the goals panel: in the line, and, when it has
    // just come in, whether another caption still stands over its slot,
    // which holds back its fade.
    bool shown = false;
    bool waitsForRoom = false;
    int32_t base = 0;
    int32_t current = 0;
    // The caption's x in the goal line, and the visibility.
    Tween position;
    Tween fade;
    Handle caption;
    HandleOf<Animation> token;
    // The words the caption was laid out from.
    WString captionText;
    // What the words were last made from: the text key, the progress and
    // the target (the string table stays while the game runs).
    String captionKey;
    int32_t captionDone = 0;
    int32_t captionTarget = 0;
    String textKey;
    bool completionStarted = false;
    // Progress made while the group was short, and the object that made the
    // last of it, where the completion effect will start.
    int32_t waited = 0;
    Handle waitedSource;

private:
    // The kind's record in the row (the current level's, looked up when null).
    // Inline, as GetTarget and Used: a pass over every goal kind asks for them
    // several times a goal in each step.
    const GoalInfo& Record(const LevelInfo* row = nullptr) const
    {
        return (row != nullptr ? *row : CurrentRow()).Goals.At(kind);
    }
    bool Used(const LevelInfo* row = nullptr) const
    {
        return ownTarget >= 1 || Record(row).Amount != 0;
    }
    // The current level's row.
    static const LevelInfo& CurrentRow();
    int32_t Done() const { return current - base; }
    // Whether every goal of the group that the level uses passes the test.
    bool GroupMeets(bool (*met)(GoalItem& goal)) const;
    // Counts the progress, the reached target starting the completion.
    void Count(int32_t amount, const Handle& source);
    // Whether a job is kept rather than counted: the group is short, or jobs
    // kept before still wait for the goal to come into sight.
    bool KeepsJobs() const;
    // Shown and faded in: the player can see it count.
    bool InSight() const;
    // The kept jobs counted, once the goal is in sight.
    void CountWaitedProgress();
    void StartCompletion(const Handle& source);
    // The token's bounding rectangle in the sprite index.
    FloatRect TokenBounds() const;
    float LineX() const;
};

} // namespace Game
