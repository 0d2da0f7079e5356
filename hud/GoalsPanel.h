#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatRect.h"
#include "gui/Control.h"
#include "hud/GoalItem.h"
#include "hud/TimePanel.h"
#include "objects/Animation.h"

#include <array>
#include <cstdint>

namespace Game {

// The goal line along the bottom edge of the level screen: the level's
// title, the count of finished goals and at most three open goals side by
// side. It owns one goal item per goal kind (on the level screen, layer 101)
// and the time bar, and tells the level when every goal in use is confirmed.
class GoalsPanel : public Control {
public:
    // Made on the current level screen, whose row gives the targets.
    GoalsPanel();

    void Init();
    // The item of a goal kind; a kind outside 0..125 is a ProgramError.
    HandleOf<GoalItem> GetGoal(int32_t goalKind) const;
    // The line in goal-id order for the level that starts, each shown goal
    // in its slot at once. A goal group naming a kind outside the goal kinds
    // loses that kind, with a log line.
    void SortItems();
    // The strip along the bottom edge, across the whole screen's width.
    FloatRect StripRect() const;
    // The panel of the current level's HUD.
    static GoalsPanel& OfCurrentLevel();

    // The time bar joins and leaves the screen with the panel.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    HandleOf<TimePanel> timePanel;
    HandleOf<Animation> strip;
    // Held for the panel's life; nothing draws them.
    HandleOf<Animation> experienceBand;
    HandleOf<Animation> expiriencePanel;
    HandleOf<Animation> experienceStar;
    // One per goal kind, in the order of the goal line.
    Array<Handle> items;
    // Goal kind to position in items.
    Array<int32_t> index;
    // Goals in use that are not confirmed, and that are, as counted by the
    // last update.
    int32_t pending = 0;
    int32_t finished = 0;
    // Drawn at the screen's left edge; none without a pending goal.
    Handle summary;
    // The words the summary was laid out from, and the counts they were made for.
    WString summaryText;
    int32_t summaryFinished = 0;
    int32_t summaryPending = 0;

private:
    // Kinds outside the goal kinds leave the groups of the current row.
    static void DropUnknownGroupKinds();
    // The goals shown in the goal line (at most three), in its order; the rest null.
    using ShownGoals = std::array<GoalItem*, 3>;
    ShownGoals ChooseShownGoals();
    // The summary while goals are pending: the level's title and the count
    // of finished goals, before the first goal.
    void UpdateSummary();
    float SummaryWidth() const;
    // Each goal glides to its slot; one that comes in fades in only once no
    // caption still drawn stands over its slot.
    void PlaceShownGoals(const ShownGoals& shownGoals);
    bool SlotCovered(const GoalItem& coming) const;
};

} // namespace Game
