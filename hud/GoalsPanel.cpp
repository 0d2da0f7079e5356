/*
 * Runs the goal line of a level: it makes one item per goal kind, sorts the items by goal id and
 * keeps an index from kind to sorted position. Each update recounts finished and pending goals,
 * picks up to three open ones, refreshes the summary text and then places the picked goals to the
 * right of it. The same counts decide when the level is marked completed. Init fills the items in
 * kind order, and SortItems has to run afterwards to bring them into line order and settle them in
 * their slots.
 */
#include "hud/GoalsPanel.h"

#include "engine/config/Log.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "flow/SortHandles.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "framework/render/Widescreen.h"
#include "gamedata/LevelInfo.h"
#include "gui/GUI.h"
#include "gui/WidgetStyle.h"
#include "hud/GoalTextTable.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int32_t kGoalItemLayer = 101;
// Added after each caption's width, so it is the gap between one goal's slot and the next.
constexpr float kGoalSpacing = 40.0f;
// The first goal stands this far from the screen's left edge, or further
// when the summary before it is longer.
constexpr float kGoalLineStart = 256.0f;
// Between the summary's end and the first goal's token.
constexpr float kSummaryGap = 16.0f;
constexpr float kSummaryY = 748.0f;
constexpr float kVirtualWidth = 1024.0f;
constexpr float kVirtualHeight = 768.0f;
// Every item's tweens reach their end.
constexpr float kSettleSeconds = 10.0f;

// Dereferences the cast without a check, so every handle in the item list must hold a live
// GoalItem.
GoalItem& GoalsPanelItemOf(const Handle& handle)
{
    return *ObjectAs<GoalItem>(handle);
}

// Compares instead of subtracting, so no pair of ids can overflow: 3 against 7 gives -1. Equal ids
// give 0, which leaves their order to SortHandles.
int CompareGoalIds(const Handle& a, const Handle& b)
{
    const int32_t first = GoalsPanelItemOf(a).GetGoalId();
    const int32_t second = GoalsPanelItemOf(b).GetGoalId();
    return first < second ? -1 : (first > second ? 1 : 0);
}

} // namespace

GoalsPanel::GoalsPanel()
{
    Init();
}

// Needs the current level to be set and the goal text table to be filled, since the items join
// that level's screen and take their keys from that table.
void GoalsPanel::Init()
{
    strip = NewAnimation("data\\images\\gui\\menu_achieve\\panel_jobs");
    experienceBand = NewAnimation("data\\images\\gui\\menu_achieve\\experience_band");
    expiriencePanel = NewAnimation("data\\images\\gui\\menu_achieve\\expirience_panel");
    experienceStar = NewAnimation("data\\images\\gui\\menu_achieve\\experience_star");
    const int32_t kinds = GoalTextTable::Count();
    items.Resize(kinds);
    index.Resize(kinds);
    for (int32_t kind = 0; kind < kinds; ++kind) {
        HandleOf<GoalItem> item = New<GoalItem>(kind);
        items.At(kind) = item;
        GameScreen::Add(gGame->currentLevel, item);
        item->layer = kGoalItemLayer;
        item->textKey = GoalTextTable::At(kind);
        // Items are still in kind order here, so the index starts as the identity; SortItems
        // rewrites it.
        index.At(kind) = kind;
    }
    pending = finished = 0;
    timePanel = New<TimePanel>();
    runsWhilePaused = false;
}

// Goes through the index because sorting moves the items: if kind 12 was sorted to the front,
// index 12 holds 0 and the item comes from position 0.
HandleOf<GoalItem> GoalsPanel::GetGoal(int32_t goalKind) const
{
    return HandleOf<GoalItem>(items.At(index.At(goalKind)));
}

// Follows level, HUD and panel without checks, so it may only be called while the current level
// has all of them.
GoalsPanel& GoalsPanel::OfCurrentLevel()
{
    return *ObjectAs<GUI>(ObjectAs<Level>(gGame->currentLevel)->hud)->goalsPanel;
}

// Edits the row inside the game's level table, not a copy, so dropped kinds stay gone for later
// readers and a second run finds nothing to log.
void GoalsPanel::DropUnknownGroupKinds()
{
    LevelInfo& row = gGame->levelsInfo.At(ObjectAs<Level>(gGame->currentLevel)->levelIndex);
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        Array<int32_t>& group = row.Goals.At(kind).Prerequisites;
        // Walks backwards so that a removal only disturbs positions already checked.
        for (int32_t i = group.Count() - 1; i >= 0; --i) {
            const int32_t named = group.At(i);
            if (named < 0 || named >= GoalTextTable::Count()) {
                LogPrintf("Goal %d of level %d waits for goal %d, which does not exist: dropped",
                          kind, row.LevelNumeration, named);
                group.RemoveAt(i);
            }
        }
    }
}

void GoalsPanel::SortItems()
{
    // Comes first because the Update below asks items whether their groups are completed, and by
    // then the groups should name existing kinds only.
    DropUnknownGroupKinds();
    // Also keeps an empty list from being sorted with a last position of -1.
    if (items.Count() > 1) {
        SortHandles(items, 0, items.Count() - 1, CompareGoalIds);
    }
    for (int32_t i = 0; i < items.Count(); ++i) {
        // The sort moved the handles, so each kind's position is recorded again; GetGoal would
        // otherwise return the wrong item.
        index.At(GoalsPanelItemOf(items.At(i)).kind) = i;
    }
    // An item builds its caption before it is given its text key, and the
    // slots are spaced by caption widths: built now, the shown goals take
    // their final slots at once instead of gliding over each other.
    for (const Handle& item : items) {
        GoalsPanelItemOf(item).UpdateCaption();
    }
    // With no time passing, this picks the shown goals and sets their target slots; the loop after
    // it then runs the items' tweens to those targets.
    Update(0.0f);
    for (const Handle& item : items) {
        GoalsPanelItemOf(item).Update(kSettleSeconds);
    }
}

void GoalsPanel::OnAdd(Handle screen)
{
    GameScreen::Add(screen, timePanel);
}

void GoalsPanel::OnRemove(Handle screen)
{
    GameScreen::Remove(screen, timePanel);
}

// The order matters: choosing the goals sets the counts that the completion test and the summary
// read, and the summary's width decides where the first goal is placed.
void GoalsPanel::Update(float dt)
{
    Control::Update(dt);
    const ShownGoals shownGoals = ChooseShownGoals();
    auto& level = *ObjectAs<Level>(gGame->currentLevel);
    if (!level.completed) {
        // Requires at least one finished goal, so a level with no goal in use does not count as
        // completed. Once set, the flag is not taken back here.
        level.completed = pending == 0 && finished > 0;
    }
    UpdateSummary();
    PlaceShownGoals(shownGoals);
    // The time bar is on the screen, which updates it once a frame already.
}

// Visits every item even after three are chosen, because the counts cover all goals. With five
// goals in use, the first done and the third waiting for its group, it shows the second, fourth
// and fifth and counts 1 finished and 4 pending.
GoalsPanel::ShownGoals GoalsPanel::ChooseShownGoals()
{
    pending = finished = 0;
    ShownGoals shownGoals{};
    size_t chosen = 0;
    // Every goal reads the level's row: looked up once for the pass.
    const LevelInfo& row = Level::CurrentRow();
    for (const Handle& handle : items) {
        GoalItem& item = GoalsPanelItemOf(handle);
        // A target below 1 means the level does not use this kind, so it is neither counted nor
        // shown.
        const bool used = item.GetTarget(&row) >= 1;
        const bool done = item.IsCompleted(&row);
        if (used) {
            ++(done ? finished : pending);
        }
        item.shown = !done && used && chosen < shownGoals.size() && item.IsGroupCompleted();
        if (item.shown) {
            // Filled from the front, so the first null marks the end for PlaceShownGoals.
            shownGoals[chosen++] = &item;
        }
    }
    return shownGoals;
}

// Works in two passes: the first sets each end to an offset from zero, the second shifts it by the
// common start. Captions 100 and 150 wide give offsets 0, 140 and 330, and with a start of 256 the
// goals end at 256, 396 and 586.
void GoalsPanel::PlaceShownGoals(const ShownGoals& shownGoals)
{
    float slot = 0.0f;
    for (GoalItem* item : shownGoals) {
        if (item == nullptr) {
            break;
        }
        if (item->position.end != slot) {
            item->position.Restart(item->position.GetValue(), slot, item->position.duration,
                                   item->position.mode);
        }
        slot += float(ObjectAs<FormattedText>(item->caption)->width) + kGoalSpacing;
    }
    // A summary 200 wide leaves the start at 256; one 300 wide pushes it to 316.
    const float start = std::max(kGoalLineStart, SummaryWidth() + kSummaryGap);
    for (GoalItem* item : shownGoals) {
        if (item == nullptr) {
            break;
        }
        item->position.Restart(item->position.GetValue(), item->position.end + start,
                               item->position.duration, item->position.mode);
        // Tested after the restart above because SlotCovered reads the item's new end. An item
        // already fading in to full is not held back again.
        item->waitsForRoom = item->fade.end != 1.0f && SlotCovered(*item);
    }
}

// Compares the coming goal's final slot with where the others stand now. Only true overlap counts:
// for a slot from 256 to 356, a caption starting at 300 blocks it, one starting at 356 does not.
bool GoalsPanel::SlotCovered(const GoalItem& coming) const
{
    const float from = coming.position.end;
    const float to = from + coming.DrawnWidth();
    for (const Handle& handle : items) {
        const GoalItem& other = GoalsPanelItemOf(handle);
        if (&other == &coming || other.fade.GetValue() <= 0.0f) {
            continue;
        }
        const float left = other.position.GetValue();
        if (left < to && from < left + other.DrawnWidth()) {
            return true;
        }
    }
    return false;
}

// The offset is added on both sides: an offset of 100 gives a left edge of -100 and a width of
// 1224.
FloatRect GoalsPanel::StripRect() const
{
    const float offset = float(gWidescreenOffset);
    const float height = strip->GetHeight();
    return {-offset, kVirtualHeight - height, kVirtualWidth + 2 * offset, height};
}

void GoalsPanel::UpdateSummary()
{
    if (pending == 0) {
        // A null summary makes Draw skip the text and SummaryWidth return 0.
        summary = Handle();
        return;
    }
    // Asked for every step: the words are made again only when the counts
    // change, since the level's title and the string table stay.
    if (IsLaidOutInMainFont(summary) && finished == summaryFinished && pending == summaryPending) {
        return;
    }
    summaryFinished = finished;
    summaryPending = pending;
    const auto& level = *ObjectAs<Level>(gGame->currentLevel);
    // With 2 finished and 3 pending the line ends in "2/5: ", as the second number is the total in
    // use.
    const WString text = level.GetTitle() + WString(u" | ") +
                         gGame->stringsInfo.GetString(String("goals summary")) + WString(u" ") +
                         WString::FromInt(finished) + WString(u"/") +
                         WString::FromInt(finished + pending) + WString(u": ");
    LayOutLine(summary, summaryText, text);
}

float GoalsPanel::SummaryWidth() const
{
    const auto* text = ObjectAs<FormattedText>(summary);
    return text != nullptr ? float(text->width) : 0.0f;
}

// The strip goes first so the summary lies on top of it. The goal items and the time bar belong to
// the screen and are not drawn here.
void GoalsPanel::Draw(Renderer* renderer)
{
    strip->DrawStretched(renderer, StripRect(), 0.0f, {0.0f, 0.0f}, Color::White);
    if (!summary.IsNull()) {
        renderer->DrawText(summary, -gWidescreenOffset, int32_t(kSummaryY), Color::White);
    }
}

} // namespace Game
