// The map object's frame: picking, the readiness flags, the ring's state, the
// pop-ups, the progress fade, the tick and the cross, the highlight pulses,
// the tutorial and the fire.
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "gui/InfoIcon.h"
#include "gui/PopUpWindow.h"
#include "gui/WidgetStyle.h"
#include "objects/Animation.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"
#include "objects/ObjectSelection.h"

#include <algorithm>

namespace Game {

namespace {

// Runs a map object's frame as a chain in which later steps read what earlier ones wrote. The
// readiness flags come first, because the ring's colour is chosen from them; the pop-ups follow,
// because the refusal cross stays only while one of its pop-ups is shown. Without a level or an
// actionInfo those steps are skipped, but the fade, icons, pulses and fire still run. workProgress
// drives much of this: negative means no job, and zero or more means one is under way or done.
constexpr float kMapPulseRate = 3.0f;
constexpr float kMapProgressFadeRate = 3.0f;

// Visible and not in the middle of a fade.
bool MapIconAtRest(const InfoIcon& icon)
{
    // The exact comparisons work as end stops: alpha 0.4 is still fading, while a shown icon at 0
    // or 1 has settled.
    return icon.shown && (icon.alpha == 0.0f || icon.alpha == 1.0f);
}

// The icon's current frame centred on the point.
void CentreMapIcon(InfoIcon& icon, const FloatPoint& centre)
{
    // The frame has to be updated before it is read, or the icon would be centred by the previous
    // picture's size.
    Animation& image = *icon.image;
    image.UpdateFrame();
    const SpriteFrame& frame = image.sprite->frames.At(image.frame);
    const AnimationSprite& first = frame.At(0);
    // The sprite's own offset is taken out as well as half its size: for centre 100, offset 4 and
    // width 20, x is 86, so the picture spans 90 to 110.
    icon.x = centre.x - first.x - first.width * 0.5f;
    icon.y = centre.y - first.y - first.height * 0.5f;
}

} // namespace

void MapObject::Update(float dt)
{
    Level* level = Level::Current();
    const bool demolition = level != nullptr && level->DemolitionMode();
    acceptsTouch = hoverHighlight = demolition ? demolishable : selectable;
    if (actionInfo != nullptr && level != nullptr) {
        UpdateReadiness(*level, demolition);
        selectionRing->ringColour = RingState(demolition);
        UpdatePopUps(dt, demolition);
    }
    const bool hasJob = workProgress >= 0.0f;
    // The fade takes a third of a second either way; a dt of 0.1 moves it by 0.3.
    progressFade = std::clamp(
        progressFade + (hasJob ? kMapProgressFadeRate : -kMapProgressFadeRate) * dt, 0.0f, 1.0f);
    UpdateIcons();
    UpdatePulses(dt);
    if (level != nullptr && level->TutorialTargets(ownIndex)) {
        HideCostIcons();
    }
    UpdateFire(dt);
}

void MapObject::CheckRow(Level& level, const ObjectInfo* row, int32_t kind)
{
    affordable = level.CanAfford(row, kind);
    hasFreeUnits = level.HasFreePeople(row, kind);
}

void MapObject::UpdateReadiness(Level& level, bool demolition)
{
    // The flags start out true so that one CheckReadiness does not set, here upgradeAffordable,
    // does not keep last frame's value.
    affordable = upgradeAffordable = hasFreeUnits = true;
    CheckReadiness(level, demolition);
}

void MapObject::CheckReadiness(Level& level, bool demolition)
{
    const int32_t mode = demolition ? kDemolitionCost : kBuildCost;
    affordable = level.CanAfford(actionInfo, mode);
    // Only the search for free units switches to the druid kind; the resources are still checked
    // against the build or demolition cost.
    hasFreeUnits = level.HasFreePeople(actionInfo, usesDruids ? kDruidJob : mode);
}

// The tests run from the strongest reason to the weakest, so an object that is both unreachable
// and too expensive gets red, not yellow. A running job overrides them all with green.
int32_t MapObject::RingState(bool demolition)
{
    if (workProgress >= 0.0f) {
        return kRingGreen;
    }
    if (demolition) {
        if (!reachable || !usable) {
            return kRingRed;
        }
        return !affordable ? kRingYellow : !hasFreeUnits ? kRingBlue : kRingGreen;
    }
    if (BuildPlaceUnavailable() || !reachable || !usable || IsWreck()) {
        return kRingRed;
    }
    if (!enabled || !affordable) {
        return kRingYellow;
    }
    if (!hasFreeUnits) {
        return kRingBlue;
    }
    if (!IsComplete()) {
        return kRingGreen;
    }
    return HasNothingToDo() ? kRingYellow : kRingGreen;
}

void MapObject::UpdateIcons()
{
    const Handle self(ownIndex);
    acceptTick->SyncAttachedDepth(self, 1.0f);
    // The tick stays while progress is exactly 0 and goes once work advances or the job ends.
    // Waiting for the icon to settle keeps a fade in progress from being restarted.
    if (MapIconAtRest(*acceptTick) && workProgress != 0.0f) {
        acceptTick->Disappear(0.0f);
    }
    refusalCross->SyncAttachedDepth(self, 1.0f);
    const bool refused = PopUpShown(noResourcesPopUp) || PopUpShown(noUpgradeResourcesPopUp) ||
                         PopUpShown(noUnitsPopUp) || PopUpShown(noDemolitionResourcesPopUp) ||
                         PopUpShown(noPathPopUp) || PopUpShown(noQuestPopUp);
    if (refusalCross->shown && !refused) {
        refusalCross->Disappear(0.0f);
    }
    const FloatPoint hotSpot = GetHotSpot();
    CentreIcons({x + hotSpot.x, y + hotSpot.y});
    const bool overlap = typeDescriptor != nullptr && typeDescriptor->SelectionOverlap;
    // The ring takes the opposite depth offset from the tick and cross, unless the descriptor asks
    // for overlap.
    selectionRing->SyncAttachedDepth(self, overlap ? 1.0f : -1.0f);
    if (workProgress < 0.0f || workProgress == 1.0f) {
        selectionRing->suppressed = false;
    }
}

void MapObject::CentreIcons(const FloatPoint& centre)
{
    CentreMapIcon(*acceptTick, centre);
    CentreMapIcon(*refusalCross, centre);
}

void MapObject::UpdatePulses(float dt)
{
    const float step = kMapPulseRate * dt;
    // A negative pulse is idle, and a pulse above zero holds the other one back. The second test
    // sees the highlight pulse as this frame's step left it.
    if (highlightPulse >= 0.0f && attentionPulse <= 0.0f) {
        StepBlinkPulse(highlightPulse, highlightRising, highlightBlinks, step);
        hoverFade = highlightPulse;
    }
    if (attentionPulse >= 0.0f && highlightPulse <= 0.0f) {
        StepBlinkPulse(attentionPulse, attentionRising, attentionBlinks, step);
        secondHighlight = attentionPulse;
    }
}

} // namespace Game
