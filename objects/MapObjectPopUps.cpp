// The map object's refusal pop-ups and the rows of its tooltips: the message
// pop-ups, the choice of the no-units message, the missing resources, the
// "no upgrades" pop-up, the amount rows, and the per-frame upkeep that shows,
// refreshes, hides and removes them.
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/FormattedText.h"
#include "gamedata/TextInfo.h"
#include "gui/PopUpWindow.h"
#include "gui/WidgetStyle.h"
#include "objects/Animation.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"
#include "objects/ObjectSelection.h"

namespace Game {

namespace {

constexpr float kRefusalLifetime = 3.0f;
constexpr float kPopUpTitleMargin = 5.0f;
constexpr const char* kFoodIcon = "data\\images\\gui\\resource_icons\\food";
constexpr const char* kWoodIcon = "data\\images\\gui\\resource_icons\\wood";
constexpr const char* kStoneIcon = "data\\images\\gui\\resource_icons\\stone";
constexpr const char* kDruidIcon = "data\\images\\gui\\resource_icons\\druid";

WString PopUpText(const char* key)
{
    return gGame->stringsInfo.GetString(String(key));
}

HandleOf<TextInfo> PopUpTextItem(const WString& text, Color colour)
{
    return New<TextInfo>(text, gGame->defaultFont, 0, 0, colour);
}

// The right margin keeps the title apart from the first icon of its row.
HandleOf<TextInfo> PopUpTitleItem(const WString& text, Color colour)
{
    HandleOf<TextInfo> title = PopUpTextItem(text, colour);
    title->Margins.Right = kPopUpTitleMargin;
    return title;
}

// Food, wood, stone and silver, each an icon followed by its amount.
void AppendResourcePairs(Array<Handle>& row)
{
    // Adds eight items, icon and amount in turn. The index sums elsewhere depend on this order: in
    // a row without a title the amounts sit at 1, 3, 5 and 7, and each item put in front moves
    // them by one.
    const ResourceRef<Font>& font = gGame->defaultFont;
    for (const char* icon : {kFoodIcon, kWoodIcon, kStoneIcon}) {
        row.Add(NewTextInfo(String(icon), {}));
        row.Add(NewAmountText(font, {}));
    }
    row.Add(NewSilverIcon({}));
    row.Add(NewAmountText(font, {}));
}

// Leaves exactly count empty rows, so callers can use At(i) for every i below count. Old items are
// dropped first, which makes a rebuild possible.
void ResetPopUpRows(PopUpWindow& popUp, int32_t count)
{
    popUp.rows.Clear();
    for (int32_t i = 0; i < count; ++i) {
        popUp.rows.Add(Array<Handle>());
    }
}

// Only closes the pop-up. It stays in its slot until RemoveFadedPopUps takes it out, so a refusal
// in the meantime can reopen it.
void HidePopUp(const HandleOf<PopUpWindow>& popUp)
{
    if (popUp) {
        popUp->open = false;
    }
}

// The slot's pop-up leaves the level, then the slot is emptied.
void RemovePopUpIn(HandleOf<PopUpWindow>& slot)
{
    const Handle copy = slot;
    // Without a current level there is nothing to remove it from, but the slot is emptied all the
    // same.
    if (Level* level = Level::Current()) {
        level->RemoveObject(copy);
    }
    slot.Release();
}

// A pop-up that no longer shows goes once faded out, or at once when its
// cause has gone.
void RemovePopUpWhenDone(HandleOf<PopUpWindow>& slot, bool causeGone)
{
    if (slot && !slot->open && (slot->fade == 0.0f || causeGone)) {
        RemovePopUpIn(slot);
    }
}

// Negative amounts count as nothing, just like zero.
bool AllAmountsBelowOne(std::initializer_list<int32_t> amounts)
{
    for (int32_t amount : amounts) {
        if (amount >= 1) {
            return false;
        }
    }
    return true;
}

} // namespace

// An empty slot counts as not shown, so callers need no test of their own.
bool MapObject::PopUpShown(const HandleOf<PopUpWindow>& popUp)
{
    return popUp && popUp->open;
}

// --- Making pop-ups.

HandleOf<PopUpWindow> MapObject::MakePopUp(HandleOf<PopUpWindow>& slot, float lifetime)
{
    // The slot and the level now hold the same pop-up. RemovePopUpIn undoes both sides, so a
    // pop-up should leave through it.
    slot = New<PopUpWindow>(lifetime, false);
    GameScreen::Add(gGame->currentLevel, slot);
    return slot;
}

// Builds a pop-up with a single line of text. It has no refresh step, unlike the makers that take
// dt, and ShowRefusal is what opens it. The layout comes last because the row must be filled by
// then.
void MapObject::ShowMessage(HandleOf<PopUpWindow>& slot, const WString& text)
{
    PopUpWindow& popUp = *MakePopUp(slot, kRefusalLifetime);
    ResetPopUpRows(popUp, 1);
    popUp.rows.At(0).Add(PopUpTextItem(text, kRefusalTextColour));
    popUp.Layout(Handle(ownIndex), 0.0f, 0.0f);
}

void MapObject::ShowCantUseThat()
{
    ShowMessage(cantUsePopUp, PopUpText("cant use that"));
}

void MapObject::ShowNoPath()
{
    ShowMessage(noPathPopUp, PopUpText("no path"));
}

void MapObject::ShowNoQuestPassed()
{
    ShowMessage(noQuestPopUp, PopUpText("no quest passed"));
}

void MapObject::ShowNoUnits()
{
    ShowMessage(noUnitsPopUp, PopUpText(NoUnitsKey()));
}

// Names the closest cause. A busy druid of the object's own comes first; for other druid objects,
// no idle hut outranks frozen huts. The later cases read the current level, so there must be one.
const char* MapObject::NoUnitsKey()
{
    if (OwnDruidBusy()) {
        return "no druids";
    }
    const Level* level = Level::Current();
    if (usesDruids) {
        return !level->AnyHutIdle()    ? "no druid huts"
               : level->AnyHutThawed() ? "no druids"
                                       : "all druid huts frozen";
    }
    // Lever jobs are taken off the workers who are not on levers. With 3 such workers and 3 lever
    // jobs the result is 0, so the levers are blamed; with 1 lever job it is 2, and the workers
    // are simply busy.
    const int32_t count = level->CountWorkersOffLevers() - level->CountLeverJobs();
    return count > 0 ? "no workers" : "all workers on levers";
}

// --- Row layout.

void MapObject::FinishRows(PopUpWindow& popUp, int32_t rows, float dt)
{
    popUp.FinishRows(Handle(ownIndex), 0.0f, 0.0f, rows, dt);
}

// --- Missing resources and "no upgrades".

void MapObject::ShowMissingResources(HandleOf<PopUpWindow>& slot, const char* titleKey,
                                     Color titleColour, const ObjectInfo* row, int32_t kind,
                                     float dt)
{
    // A negative dt means "build first". The code then carries on into the refresh below, so a new
    // pop-up gets its amounts in the same call.
    if (dt < 0.0f) {
        PopUpWindow& made = *MakePopUp(slot, kRefusalLifetime);
        ResetPopUpRows(made, 2);
        made.rows.At(0).Add(PopUpTextItem(PopUpText(titleKey), titleColour));
        AppendResourcePairs(made.rows.At(1));
        made.open = true;
    }
    // A refresh may find the slot empty, and then there is nothing to update.
    if (!slot) {
        return;
    }
    PopUpWindow& popUp = *slot;
    // Starts at zero, so a null row leaves no shortage and the amounts are hidden below.
    std::array<int32_t, 4> missing{};
    if (row != nullptr) {
        const CostGroup cost = CostOf(*row, kind);
        const std::array<int32_t, 4> available = Level::Current()->ResourceAmounts();
        for (size_t r = 0; r < missing.size(); ++r) {
            // Positive means short: a cost of 50 with 30 in stock gives 20, while 50 with 80 in
            // stock gives -30.
            missing[r] = cost.resources[r] - available[r];
        }
    }
    Array<Handle>& amounts = popUp.rows.At(1);
    // One shortage is enough to keep the row; only when nothing is short do all its items
    // disappear.
    if (missing[0] > 0 || missing[1] > 0 || missing[2] > 0 || missing[3] > 0) {
        ObjectAs<TextInfo>(amounts.At(0))->Visible = true;
        for (int32_t r = 0; r < 4; ++r) {
            // This row has no title, so amount r sits at 2r + 1: wood, r = 1, is item 3, right
            // after its icon.
            PopUpWindow::SetRowAmount(amounts, 2 * r + 1, missing[size_t(r)]);
        }
    } else {
        PopUpWindow::HideRowItems(amounts);
    }
    float halfLine = 0.0f;
    // LineStep also fills halfLine, so it has to run before the sum below. One line step plus half
    // a line is the place of the second row.
    const float lineStep = popUp.LineStep(halfLine);
    PopUpWindow::PlaceRowItems(lineStep + halfLine, dt, amounts);
    FinishRows(popUp, 2, dt);
}

// Demolition mode uses the object's own action row directly; otherwise the row is the one a click
// would charge.
const ObjectInfo* MapObject::NoResourcesGroup(int32_t& kind)
{
    const Level* level = Level::Current();
    if (level != nullptr && level->DemolitionMode()) {
        kind = kBuildCost;
        return actionInfo;
    }
    return ClickCostGroup(kind);
}

// Returns before anything is built if there is no action row, so the slot can still be empty after
// a call with -1.
void MapObject::ShowNoResourcesInfo(float dt)
{
    if (actionInfo == nullptr) {
        return;
    }
    int32_t kind = kBuildCost;
    const ObjectInfo* row = NoResourcesGroup(kind);
    ShowMissingResources(noResourcesPopUp, "no resources info", kRefusalTextColour, row, kind, dt);
}

void MapObject::ShowNoDemolitionResourcesInfo(float dt)
{
    if (actionInfo != nullptr) {
        ShowMissingResources(noDemolitionResourcesPopUp, "no resources info", kRefusalTextColour,
                             actionInfo, kDemolitionCost, dt);
    }
}

// Prices the upgrade's row instead of the object's own, so both rows must exist.
void MapObject::ShowNoUpgradeResourcesInfo(float dt)
{
    if (actionInfo != nullptr && upgradeInfo != nullptr) {
        ShowMissingResources(noUpgradeResourcesPopUp, "no upgrade resources info", kShortColour,
                             upgradeInfo, kBuildCost, dt);
    }
}

// Follows the build-or-refresh pattern of ShowMissingResources, but its text is fixed, so later
// calls only place the rows again.
void MapObject::ShowNoUpgrades(float dt)
{
    if (dt < 0.0f) {
        PopUpWindow& made = *MakePopUp(noUpgradesPopUp, kRefusalLifetime);
        ResetPopUpRows(made, 2);
        made.rows.At(0).Add(PopUpTextItem(PopUpText(textKey.Chars()), kNameColour));
        made.rows.At(1).Add(PopUpTextItem(PopUpText("no upgrades"), kNormalTextColour));
        made.open = true;
    }
    if (!noUpgradesPopUp) {
        return;
    }
    PopUpWindow& popUp = *noUpgradesPopUp;
    float halfLine = 0.0f;
    const float lineStep = popUp.LineStep(halfLine);
    PopUpWindow::PlaceRowItems(lineStep + halfLine, dt, popUp.rows.At(1));
    FinishRows(popUp, 2, dt);
}

// --- Tooltip rows.

void MapObject::BuildCostRows(PopUpWindow& popUp, const WString& profitTitle,
                              const WString& costTitle, bool druidIcon, int32_t rows)
{
    // Rows 0 to 2 are filled below, so the count must be at least 3. The profit row holds its
    // title at 0 and amounts at 2, 4, 6 and 8. The cost row puts a unit icon and its amount in
    // front of the resources, so its amounts run from 2 to 10. FillAmountRow and FillCostRow rely
    // on these places.
    ResetPopUpRows(popUp, rows);
    popUp.rows.At(0).Add(PopUpTextItem(PopUpText(textKey.Chars()), kNameColour));
    Array<Handle>& profit = popUp.rows.At(1);
    profit.Add(PopUpTitleItem(profitTitle, kNormalTextColour));
    AppendResourcePairs(profit);
    Array<Handle>& cost = popUp.rows.At(2);
    cost.Add(PopUpTitleItem(costTitle, kNormalTextColour));
    cost.Add(druidIcon ? NewTextInfo(String(kDruidIcon), {}) : NewPeoplesIcon({}));
    cost.Add(NewAmountText(gGame->defaultFont, {}));
    AppendResourcePairs(cost);
}

// Fills a tooltip that already exists and leaves the slot alone; without a tooltip or an action
// row it does nothing.
void MapObject::ShowCostIcons(const WString& profitTitle, const WString& costTitle)
{
    if (actionInfo == nullptr || !tooltipPopUp) {
        return;
    }
    PopUpWindow& popUp = *tooltipPopUp;
    BuildCostRows(popUp, profitTitle, costTitle, usesDruids, 4);
    const String image = GrowStageImage();
    if (image.IsEmpty()) {
        return;
    }
    popUp.rows.Add(Array<Handle>());
    popUp.rows.At(3).Add(NewTextInfo(image, {}));
}

void MapObject::BuildDemolitionTooltip(const WString& profitTitle, const WString& costTitle)
{
    if (demolitionTooltipPopUp) {
        // Demolition always shows the people icon, even on an object that uses druids, and has no
        // row for an image.
        BuildCostRows(*demolitionTooltipPopUp, profitTitle, costTitle, false, 3);
    }
}

// The result tells the caller whether the row is shown. If no amount reaches 1 the whole row is
// hidden, title included.
bool MapObject::FillAmountRow(const Handle& popUp, int32_t row, int32_t food, int32_t wood,
                              int32_t stone, int32_t silver)
{
    Array<Handle>& items = ObjectAs<PopUpWindow>(popUp)->rows.At(row);
    if (AllAmountsBelowOne({food, wood, stone, silver})) {
        PopUpWindow::HideRowItems(items);
        return false;
    }
    ObjectAs<TextInfo>(items.At(0))->Visible = true;
    const int32_t amounts[] = {food, wood, stone, silver};
    for (int32_t r = 0; r < 4; ++r) {
        // The title at 0 and the icon at 1 come first, so amount r is at 2r + 2: silver, r = 3, is
        // item 8.
        PopUpWindow::SetRowAmount(items, 2 * r + 2, amounts[r]);
    }
    return true;
}

// Like FillAmountRow, but with people as the first amount and with a colour that marks what is
// short.
bool MapObject::FillCostRow(const Handle& popUp, int32_t people, int32_t food, int32_t wood,
                            int32_t stone, int32_t silver, float dt)
{
    Array<Handle>& items = ObjectAs<PopUpWindow>(popUp)->rows.At(2);
    if (AllAmountsBelowOne({people, food, wood, stone, silver})) {
        PopUpWindow::HideRowItems(items);
        return false;
    }
    ObjectAs<TextInfo>(items.At(0))->Visible = true;
    const std::array<int32_t, 4> available = Level::Current()->ResourceAmounts();
    const int32_t amounts[] = {people, food, wood, stone, silver};
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t index = 2 * i + 2;
        PopUpWindow::SetRowAmount(items, index, amounts[i]);
        // People are judged by hasFreeUnits, not by a count. The resources start at i = 1, hence
        // the i - 1: wood is i = 2, and a cost of 50 against available[1] = 30 leaves 20, which is
        // short.
        const bool isShort = i == 0 ? !hasFreeUnits : amounts[i] - available[size_t(i - 1)] > 0;
        ColorTween& colour = ObjectAs<TextInfo>(items.At(index))->Colour;
        const Color wanted = isShort ? kShortColour : kNormalTextColour;
        // A new row takes its colour at once, with the tween already finished, so it does not fade
        // in from another colour.
        if (dt < 0.0f) {
            colour.start = colour.end = wanted;
            colour.t = 1.0f;
        } else if (!(colour.end == wanted)) {
            // Starts from the colour now on screen, so a change in the middle of a fade does not
            // jump. It must be read before end and t are overwritten. The test above keeps a
            // running fade from starting over every frame.
            colour.start = colour.GetValue();
            colour.end = wanted;
            colour.t = 0.0f;
        }
    }
    return true;
}

// --- Removal.

void MapObject::RemoveCantUsePopUp()
{
    // This and the removers below take their pop-up out at once, open or not. The gradual way is
    // to close it and let RemoveFadedPopUps finish.
    RemovePopUpIn(cantUsePopUp);
}

void MapObject::RemoveTooltipPopUp()
{
    RemovePopUpIn(tooltipPopUp);
}

void MapObject::RemoveNoPathPopUp()
{
    RemovePopUpIn(noPathPopUp);
}

void MapObject::RemoveNoResourcesPopUp()
{
    RemovePopUpIn(noResourcesPopUp);
}

void MapObject::RemoveNoUpgradeResourcesPopUp()
{
    RemovePopUpIn(noUpgradeResourcesPopUp);
}

void MapObject::RemoveNoUnitsPopUp()
{
    RemovePopUpIn(noUnitsPopUp);
}

void MapObject::RemoveNoUpgradesPopUp()
{
    RemovePopUpIn(noUpgradesPopUp);
}

void MapObject::RemoveDemolitionTooltipPopUp()
{
    RemovePopUpIn(demolitionTooltipPopUp);
}

void MapObject::RemoveNoDemolitionResourcesPopUp()
{
    RemovePopUpIn(noDemolitionResourcesPopUp);
}

void MapObject::RemoveNoQuestPopUp()
{
    RemovePopUpIn(noQuestPopUp);
}

// --- The upkeep, a step of every frame with a cost row.

void MapObject::UpdatePopUps(float dt, bool demolition)
{
    // Both "no job" (-1) and a finished job (1) allow a tooltip; while a job waits or runs none is
    // shown.
    const bool noJob = workProgress < 0.0f || workProgress == 1.0f;
    if (noJob && acceptsTouch && isHovered && (reachable || TooltipIgnoresReach())) {
        if (demolition) {
            ShowHoveredDemolitionTooltip(dt);
        } else {
            ShowHoveredTooltip(dt);
        }
    }
    // Refreshing comes first, so a pop-up it closes can be removed in this same frame if it has
    // faded or its cause has gone.
    RefreshRefusals(dt, demolition);
    RemoveFadedPopUps();
}

void MapObject::ShowHoveredTooltip(float dt)
{
    // The two tooltips must not stand together after demolition mode has been left.
    HidePopUp(demolitionTooltipPopUp);
    // Any refusal still on show wins over the tooltip, which is closed until the refusal has gone.
    if (PopUpShown(cantUsePopUp) || PopUpShown(noQuestPopUp) || PopUpShown(noResourcesPopUp) ||
        PopUpShown(noUpgradeResourcesPopUp) || PopUpShown(noUpgradesPopUp) ||
        PopUpShown(noPathPopUp) || PopUpShown(noUnitsPopUp) || IsOwnPopUpShown()) {
        HidePopUp(tooltipPopUp);
        return;
    }
    // A tooltip that has closed and fully faded is dropped here, so the call below sees an empty
    // slot and builds a new one with -1. One that is still fading is reopened instead.
    if (tooltipPopUp && !tooltipPopUp->open && tooltipPopUp->fade == 0.0f) {
        RemoveTooltipPopUp();
    }
    ShowTooltip(tooltipPopUp ? dt : -1.0f);
    // Tested again, because the slot may still be empty if ShowTooltip made nothing.
    if (tooltipPopUp) {
        tooltipPopUp->open = true;
    }
    selectionRing->hoverGlow = true;
}

void MapObject::ShowHoveredDemolitionTooltip(float dt)
{
    if (PopUpShown(noDemolitionResourcesPopUp) || PopUpShown(noPathPopUp) ||
        PopUpShown(noUnitsPopUp)) {
        return;
    }
    // An object that cannot be demolished must not look as if it could be picked, so its hover
    // effects are cleared as well.
    if (!demolishable) {
        hoverFade = 0.0f;
        selectionRing->hoverGlow = false;
        return;
    }
    ShowDemolitionTooltip(demolitionTooltipPopUp ? dt : -1.0f);
    if (demolitionTooltipPopUp) {
        demolitionTooltipPopUp->open = true;
    }
    selectionRing->hoverGlow = true;
}

void MapObject::RefreshRefusals(float dt, bool demolition)
{
    if (!demolition) {
        // Closing comes before the "shown" test, so a pop-up whose shortage has just ended is not
        // refreshed again. Each pair below works the same way.
        if (affordable) {
            HidePopUp(noResourcesPopUp);
        }
        if (PopUpShown(noResourcesPopUp)) {
            ShowNoResourcesInfo(dt);
        }
        if (upgradeAffordable) {
            HidePopUp(noUpgradeResourcesPopUp);
        }
        if (PopUpShown(noUpgradeResourcesPopUp)) {
            ShowNoUpgradeResourcesInfo(dt);
        }
    } else if (demolishable) {
        if (affordable) {
            HidePopUp(noDemolitionResourcesPopUp);
        }
        if (PopUpShown(noDemolitionResourcesPopUp)) {
            ShowNoDemolitionResourcesInfo(dt);
        }
    }
}

// The second argument tells whether the cause has gone. A closed no-units pop-up at fade 0.6 goes
// at once if units are free, and otherwise waits for fade 0. Those given false always fade out
// fully. An open pop-up is never removed here.
void MapObject::RemoveFadedPopUps()
{
    RemovePopUpWhenDone(cantUsePopUp, usable);
    RemovePopUpWhenDone(noPathPopUp, reachable);
    RemovePopUpWhenDone(noUnitsPopUp, hasFreeUnits);
    RemovePopUpWhenDone(tooltipPopUp, false);
    RemovePopUpWhenDone(noResourcesPopUp, false);
    RemovePopUpWhenDone(noUpgradeResourcesPopUp, false);
    RemovePopUpWhenDone(demolitionTooltipPopUp, false);
    RemovePopUpWhenDone(noDemolitionResourcesPopUp, false);
    RemovePopUpWhenDone(noUpgradesPopUp, false);
    RemovePopUpWhenDone(noQuestPopUp, enabled);
}

} // namespace Game
