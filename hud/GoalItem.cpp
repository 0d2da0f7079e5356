/*
 * Follows one goal of a level from its first job to its confirmed completion and draws its caption
 * in the goal line. AddProgress counts a job, keeps it or drops it; Update counts the kept ones
 * once the caption has faded in. When Count reaches the target, StartCompletion launches the
 * flying effect, whose arrival sets confirmed, and IsCompleted asks for both flags. Groups are
 * read through GoalsPanel and amounts through the level's row, so a current level is needed. A
 * touch makes the objects that serve the goal blink.
 */
#include "hud/GoalItem.h"

#include "buildings/DruidHut.h"
#include "buildings/House.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "framework/render/Widescreen.h"
#include "gamedata/LevelInfo.h"
#include "gui/WidgetStyle.h"
#include "hud/ExpirienceManager.h"
#include "hud/GoalAdvancers.h"
#include "hud/GoalCompletedEffect.h"
#include "hud/GoalsPanel.h"
#include "npcs/TreasureKey.h"
#include "objects/MapObject.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Game {

namespace {

constexpr float kGoalTweenSeconds = 0.8f;
// The goal line's captions stand this far down the screen.
constexpr float kGoalLineY = 748.0f;
// Between the token and the caption.
constexpr float kGoalTokenGap = 4.0f;

template <class T> bool IsA(const BuildingObject& building)
{
    return dynamic_cast<const T*>(&building) != nullptr;
}

// An intact house of the variant that has not gone past the step.
bool IsHouseUpTo(const BuildingObject& building, int32_t variant, int32_t step)
{
    // The variant test must stay first: it proves the building is a House, which the static_cast
    // below relies on.
    return IsHouseOfVariant(building, variant) && !building.broken &&
           static_cast<const House&>(building).step <= step;
}

// A run of building goal kinds whose objects are found by class and state;
// each kind is told its offset in the run.
struct GoalClassRun {
    int32_t first;
    int32_t last;
    bool (*matches)(const BuildingObject& building, int32_t offset);
};

// Kind 40, for example, falls into the run 38 to 43 with offset 2, so it matches intact houses of
// variant 2 whose step is at most 1.
constexpr GoalClassRun kGoalClassRuns[] = {
    {13, 18, [](const BuildingObject& b, int32_t i) { return IsHouseOfVariant(b, i) && b.broken; }},
    {19, 24, [](const BuildingObject& b, int32_t i) { return IsGoalFactory(b, i) && b.broken; }},
    {25, 30,
     [](const BuildingObject& b, int32_t i) { return IsHouseOfVariant(b, i) && !b.broken; }},
    {31, 36, [](const BuildingObject& b, int32_t i) { return IsGoalFactory(b, i) && !b.broken; }},
    {38, 43, [](const BuildingObject& b, int32_t i) { return IsHouseUpTo(b, i, 1); }},
    {44, 49, [](const BuildingObject& b, int32_t i) { return IsHouseUpTo(b, i, 2); }},
    {53, 53, [](const BuildingObject& b, int32_t) { return IsA<DruidHut>(b) && b.broken; }},
};

// Must stay equal to GoalItem::kRestoreSettlementGoal.
constexpr int32_t kRestoreGoal = 37;
// The gate key's goal: its keys are tokens, not map objects; they flash
// on their own.
constexpr int32_t kGateKeyGoal = 55;

// Building goals find their objects by class and state, the other kinds by
// the objects' link to the goal.
bool BlinksForGoal(int32_t goalKind, const Handle& object, const Handle& goal)
{
    if (goalKind == kGateKeyGoal) {
        return false;
    }
    if (goalKind == kRestoreGoal) {
        const GameObject* restoring = ObjectOf(object);
        return restoring != nullptr && ServesRestoring(*restoring);
    }
    // A kind inside a run is decided here for good: an object that fails the class test does not
    // fall through to the link test below.
    for (const GoalClassRun& run : kGoalClassRuns) {
        if (goalKind >= run.first && goalKind <= run.last) {
            const auto* building = ObjectAs<BuildingObject>(object);
            return building != nullptr && run.matches(*building, goalKind - run.first);
        }
    }
    const auto* linked = ObjectAs<MapObject>(object);
    return linked != nullptr && linked->goalLink == goal;
}

// The white blink of SetHighlighted.
constexpr int32_t kGoalBlink = 0;

} // namespace

GoalItem::GoalItem(int32_t goalKind)
{
    // Both tweens begin finished at 0, so a new goal is invisible and does not move until
    // something restarts them.
    for (Tween* tween : {&position, &fade}) {
        tween->Restart(0.0f, 0.0f, 1.0f, Tween::EaseOutMode);
        tween->t = 1.0f;
    }
    Init(goalKind);
}

void GoalItem::Init(int32_t goalKind)
{
    // The kind has to be set before UpdateCaption, which looks up the target by it.
    kind = goalKind;
    current = base = 0;
    wasShown = shown = false;
    UpdateCaption();
    position.duration = fade.duration = kGoalTweenSeconds;
    completed = confirmed = completionStarted = false;
    acceptsTouch = true;
    ownTarget = -1;
    token = NewAnimation("data\\images\\gui\\menu_achieve\\goal_token");
}

const LevelInfo& GoalItem::CurrentRow()
{
    return Level::CurrentRow();
}

int32_t GoalItem::GetGoalId() const
{
    return Record().Id;
}

// Reaching the target is enough here, while IsGroupCompleted also waits for the effects to arrive;
// a goal can therefore start counting before its group is confirmed.
bool GoalItem::CanProgress() const
{
    return Used() && GroupMeets([](GoalItem& goal) {
               return goal.completed || goal.Done() >= goal.GetTarget();
           });
}

// The test receives a mutable goal because IsCompleted, one of the tests, refreshes the completed
// flag. Each prerequisite must have an item in the panel, as the result of GetGoal is used
// unchecked.
bool GoalItem::GroupMeets(bool (*met)(GoalItem& goal)) const
{
    GoalsPanel& panel = GoalsPanel::OfCurrentLevel();
    for (int32_t other : Record().Prerequisites) {
        GoalItem& goal = *panel.GetGoal(other);
        // A kind the level does not use is never reached: it holds up neither
        // the counting nor the goal line of a goal that names it.
        if (goal.Used() && !met(goal)) {
            return false;
        }
    }
    return true;
}

void GoalItem::AddProgress(int32_t amount, Handle source)
{
    // A job that is neither kept nor countable is dropped: one for a kind the level does not use,
    // or for a resource or settlement goal whose group is short.
    if (KeepsJobs()) {
        waited += amount;
        waitedSource = source;
    } else if (CanProgress()) {
        Count(amount, source);
    }
}

bool GoalItem::KeepsJobs() const
{
    // With nothing waiting and the group met, a job counts at once even if the goal is out of
    // sight. Once jobs wait, later ones join them until the caption is visible.
    return Used() && KeepsWaitingJobs(kind) && (!CanProgress() || (waited != 0 && !InSight()));
}

bool GoalItem::InSight() const
{
    // The end is tested too, because a finished fade-out also has t at 1. The exact comparison
    // holds since Update sets the end to exactly 1 or 0.
    return shown && fade.end == 1.0f && fade.t >= 1.0f;
}

void GoalItem::CountWaitedProgress()
{
    if (waited != 0 && CanProgress() && InSight()) {
        // The source is copied before the member is released, and the waiting amount is zeroed
        // before Count runs, so the same jobs cannot be counted twice.
        const Handle source = waitedSource;
        waitedSource.Release();
        Count(std::exchange(waited, 0), source);
    }
}

void GoalItem::Count(int32_t amount, const Handle& source)
{
    const int32_t target = GetTarget();
    if (!completed) {
        // The sum is taken in 64 bits so that it cannot overflow before the clamp. With current 8,
        // amount 5 and target 10, current becomes 10.
        const int64_t sum = int64_t(current) + amount;
        current = int32_t(std::clamp<int64_t>(sum, INT32_MIN, target));
        // Keeps Done from going negative: from 0, a loss of 3 moves both to -3 and Done stays 0; a
        // gain of 2 then gives current -1 and Done 2.
        base = std::min(base, current);
    }
    completed = Done() >= target;
    if (completed && !completionStarted) {
        StartCompletion(source);
    }
}

void GoalItem::StartCompletion(const Handle& source)
{
    // Set before the level is called, so that a Count for this goal during the recount could not
    // launch a second effect.
    completionStarted = true;
    auto& level = *ObjectAs<Level>(gGame->currentLevel);
    if (kind != kRestoreSettlementGoal) {
        level.RecountGoals();
    }
    HandleOf<GoalCompletedEffect> effect = New<GoalCompletedEffect>(source, Handle(ownIndex, true));
    effect->arrivalCallback = Delegate(ownIndex, &GoalItem::OnGoalCompletedAnimationEnd);
    if (GoalsPanel::OfCurrentLevel().pending == 1) {
        level.clockStopped = true;
    }
}

void GoalItem::OnGoalCompletedAnimationEnd(Handle)
{
    if (auto* experience = ObjectAs<ExpirienceManager>(gGame->experience)) {
        experience->AddExperience(String("event_goal_completed"));
    }
    // Confirmed even when there is no experience manager, since the goal could not complete
    // otherwise.
    confirmed = true;
}

// A confirmed goal returns early and is not measured again. Until then completed is recomputed and
// may turn false again. Setting it here starts no effect; the next Count does that, even though it
// no longer adds to the progress.
bool GoalItem::IsCompleted(const LevelInfo* row)
{
    if (completed && confirmed) {
        return true;
    }
    if (!Used(row)) {
        return false;
    }
    completed = Done() >= GetTarget(row);
    return completed && confirmed;
}

bool GoalItem::IsGroupCompleted()
{
    return GroupMeets([](GoalItem& goal) { return goal.IsCompleted(); });
}

WString GoalItem::CaptionText() const
{
    WString text = gGame->stringsInfo.GetString(textKey);
    const int32_t target = GetTarget();
    // Target 5 with 2 done reads "name: 2/5"; a target of 1 shows the name alone.
    if (target > 1) {
        text = text + WString(u": ") + WString::FromInt(Done()) + WString(u"/") +
               WString::FromInt(target);
    }
    return text;
}

void GoalItem::UpdateCaption()
{
    // A shown goal asks for its caption every step: the words are made again
    // only when what they are made from has changed.
    const int32_t done = Done();
    const int32_t target = GetTarget();
    // Unchanged words are not enough: the caption must also be laid out in the main font, or it is
    // made again.
    if (IsLaidOutInMainFont(caption) && textKey == captionKey && done == captionDone &&
        target == captionTarget) {
        return;
    }
    captionKey = textKey;
    captionDone = done;
    captionTarget = target;
    LayOutLine(caption, captionText, CaptionText());
}

// The tweens keep their present values; with shown false, the next Update fades a visible caption
// out from where it stands.
void GoalItem::Reset()
{
    current = base = waited = 0;
    waitedSource.Release();
    wasShown = shown = false;
    UpdateCaption();
    position.duration = fade.duration = kGoalTweenSeconds;
    completed = confirmed = completionStarted = false;
}

void GoalItem::OnTouchDown(const FloatPoint& point, int32_t id)
{
    Control::OnTouchDown(point, id);
    if (!IsCompleted() && IsGroupCompleted()) {
        HighlightGoalObjects();
    }
}

void GoalItem::Update(float dt)
{
    const float aim = shown && !waitsForRoom ? 1.0f : 0.0f;
    if (fade.end != aim) {
        // Starts from the present value, so a reversal halfway does not jump: hidden at 0.4, the
        // caption fades from 0.4 to 0.
        fade.Restart(fade.GetValue(), aim, fade.duration, fade.mode);
    }
    // A goal that has just come in takes its slot at once instead of sliding there from its old
    // place.
    if (shown && !wasShown) {
        position.start = position.end;
        position.t = 1.0f;
    }
    position.Advance(dt);
    fade.Advance(dt);
    // The order matters: the fade has advanced, so InSight sees this step's value; the kept jobs
    // count before the caption is made, and the caption is made before its size is read below.
    if (shown) {
        CountWaitedProgress();
        UpdateCaption();
    }
    wasShown = shown;
    const FloatRect bounds = TokenBounds();
    const auto& text = *ObjectAs<FormattedText>(caption);
    x = LineX() + bounds.x;
    y = bounds.y + kGoalLineY;
    w = DrawnWidth();
    h = float(text.height) + bounds.height;
}

float GoalItem::DrawnWidth() const
{
    return float(ObjectAs<FormattedText>(caption)->width) + TokenBounds().width + kGoalTokenGap;
}

FloatRect GoalItem::TokenBounds() const
{
    // Without a sprite the token takes no room, and the caption starts only the gap away from the
    // line's x.
    return token->sprite ? token->sprite->bounds : FloatRect{0.0f, 0.0f, 0.0f, 0.0f};
}

float GoalItem::LineX() const
{
    return position.GetValue() - float(gWidescreenOffset);
}

void GoalItem::Draw(Renderer* renderer)
{
    const float alpha = fade.GetValue();
    // An alpha that truncates to 0 of 255 draws nothing; 0.003, for instance, gives 0.765 and is
    // skipped.
    if (static_cast<int32_t>(alpha * 255.0f) == 0) {
        return;
    }
    const FloatRect bounds = TokenBounds();
    const auto& text = *ObjectAs<FormattedText>(caption);
    const Color colour = WhiteAlpha(alpha);
    // Centres the token on the caption's height: a text 20 high and a token 30 high put the token
    // 5 above the line, at 743.
    token->Draw(renderer, {LineX(), kGoalLineY + (float(text.height) - bounds.height) * 0.5f},
                colour);
    renderer->DrawFormattedText(caption, {LineX() + bounds.width + kGoalTokenGap, kGoalLineY},
                                colour);
}

void GoalItem::HighlightGoalObjects()
{
    // The keys pulse by themselves; for this kind BlinksForGoal rejects each object, so the loop
    // below highlights nothing.
    if (kind == kGateKeyGoal) {
        TreasureKey::PulseAll();
    }
    const Handle self(ownIndex, true);
    for (const Handle& object : ObjectAs<Level>(gGame->currentLevel)->objects) {
        if (BlinksForGoal(kind, object, self)) {
            // The cast is not checked, so a rule added to BlinksForGoal must accept map objects
            // only.
            ObjectAs<MapObject>(object)->SetHighlighted(kGoalBlink);
        }
    }
}

} // namespace Game
