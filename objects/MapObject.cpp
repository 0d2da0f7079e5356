/*
 * Gives clickable map objects their set-up, their children on the screen, hover and pop-up state,
 * highlight pulses and sounds. Init creates the icons, ring and bar; OnAdd puts the tick, cross
 * and ring on the current screen and OnRemove takes them off. The ring and its owner hold each
 * other, so that link is made on joining and cut on leaving or unlinking. The free functions at
 * the end create sounds and pop-up items.
 */
#include "objects/MapObject.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "gamedata/TextInfo.h"
#include "gui/InfoIcon.h"
#include "gui/PopUpWindow.h"
#include "gui/ProgressBar.h"
#include "objects/Animation.h"
#include "objects/ObjectSelection.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathObject.h"

namespace Game {

namespace {

constexpr float kIconRestTime = 10000.0f;
constexpr float kFlickerRange = 5.0f;
constexpr float kPopUpIconMargin = 5.0f;

// One cycle that is already over: the icon rests on its last frame.
void RestIconOnLastFrame(InfoIcon& icon)
{
    icon.image->cycleLimit = 1;
    icon.image->elapsed = kIconRestTime;
}

HandleOf<TextInfo> PopUpIconItem(const char* path, const FloatPoint& offset)
{
    // The casts cut the fraction off, so an offset of 7.9 becomes 7.
    HandleOf<TextInfo> item =
        New<TextInfo>(String(path), static_cast<int32_t>(offset.x), static_cast<int32_t>(offset.y));
    item->Margins.Left = kPopUpIconMargin;
    return item;
}

// The stop of one pulse kind on every object that runs it.
void StopMapPulse(float pulse, int32_t& blinks, bool& rising)
{
    // A pulse that is stopped at -1, or has just been started at 0, is left alone.
    if (pulse > 0.0f) {
        blinks = 99;
        rising = false;
    }
}

void StopOtherPulseKind(MapObject& object, int32_t kind)
{
    // The kind passed in is the one about to start, so the opposite pulse is stopped: kind 0 ends
    // the attention pulse.
    if (kind == 0) {
        StopMapPulse(object.attentionPulse, object.attentionBlinks, object.attentionRising);
    } else {
        StopMapPulse(object.highlightPulse, object.highlightBlinks, object.highlightRising);
    }
}

} // namespace

MapObject::MapObject()
{
    workerSlots.SetGrowBy(16);
    Init();
}

MapObject::~MapObject() = default;

void MapObject::Unlink()
{
    GameObject::Unlink();
    // The ring's handle to this object and this object's handle to the ring form a cycle that
    // would keep both alive.
    if (selectionRing) {
        selectionRing->owner.Release();
    }
    // The job holds its target.
    lateCancelJob.Release();
}

// Makes a new tick, cross and ring on each call. They reach the screen through OnAdd, so calling
// this on an object already shown would leave the new ones off it.
void MapObject::Init()
{
    acceptsTouch = hoverHighlight = true;
    isHovered = usesDruids = false;
    usable = affordable = upgradeAffordable = selectable = enabled = true;
    hasFreeUnits = isBuilding = demolishable = false;
    progressFade = 0.0f;
    // -1 means no job; 0 would already count as a queued one.
    workProgress = -1.0f;
    actionInfo = upgradeInfo = nullptr;
    outlineIndex = 0;
    busyIcon = NewAnimation("data\\images\\gui\\icons\\load");
    progressBar = HandleOf<ProgressBar>(NewSmallGreenBar());
    progressBar->visible = false;
    progressBar->visibleFade = 0.0f;
    acceptTick = HandleOf<InfoIcon>(NewAcceptTick());
    refusalCross = New<InfoIcon>(String("data\\images\\gui\\no"));
    wrongClickSound = ResourceRef<SoundSample>(Resources::GetSound(String("wrongclick")));
    RestIconOnLastFrame(*acceptTick);
    RestIconOnLastFrame(*refusalCross);
    selectionRing = New<ObjectSelection>();
    selectionRing->owner = Handle(ownIndex);
    highlightPulse = attentionPulse = -1.0f;
    highlightRising = attentionRising = false;
    highlightBlinks = attentionBlinks = 0;
    storedInfo = ObjectInfo();
    goalBound = false;
    clickSound = ResourceRef<SoundSample>(Resources::GetSound(String("waypoint_click")));
    canBurn = burnt = burning = false;
    burnTime = 2.0f;
    burnLevel = 0.0f;
    // A random starting phase: a shifted value of 13107 gives 0.2 x 5 = 1, and 65535 gives the
    // full range of 5.
    flickerPhase = static_cast<float>(Random::Step() >> 16) / 65535.0f * kFlickerRange;
    fireLight = NewAnimation("data\\images\\objects\\fire\\light");
    extinguishing = false;
}

void MapObject::OnAdd(Handle)
{
    // OnRemove releases the owner, so an object that joins a screen again needs the link restored.
    selectionRing->owner = Handle(ownIndex);
    for (const Handle& child : {Handle(acceptTick), Handle(refusalCross), Handle(selectionRing)}) {
        GameScreen::Add(gGame->currentScreen, child);
    }
    // Emptied first, so that joining again does not add a second set of slots. Without a type
    // descriptor there are none.
    workerSlots.Clear();
    if (typeDescriptor != nullptr) {
        for (int32_t i = 0; i < typeDescriptor->WorkerPoints.Count(); ++i) {
            workerSlots.Add(false);
        }
    }
}

void MapObject::OnRemove(Handle)
{
    // The pop-ups are only marked closed here; their slots keep them.
    HideCostIcons();
    for (const Handle& child : {Handle(acceptTick), Handle(refusalCross), Handle(selectionRing)}) {
        GameScreen::Remove(gGame->currentScreen, child);
    }
    // The ring holds its owner only while both are on the screen: an object
    // taken off for good (a cleared obstacle) would else keep itself alive.
    selectionRing->owner.Release();
}

void MapObject::OnMouseEnter()
{
    // An object flagged for removal keeps the hover state it had when it was flagged.
    if (!flaggedForRemoval) {
        isHovered = true;
    }
}

void MapObject::OnMouseLeave()
{
    if (!flaggedForRemoval) {
        isHovered = false;
        HideCostIcons();
    }
}

void MapObject::EnterWhileRemoved()
{
    isHovered = true;
}

void MapObject::LeaveWhileRemoved(bool& hoverReaction)
{
    // Cleared before the flag is tested, unlike in OnMouseLeave, so an object flagged for removal
    // does not stay hovered.
    isHovered = false;
    if (!flaggedForRemoval) {
        HideCostIcons();
    }
    hoverReaction = false;
}

bool MapObject::DrawsInHighlightPass(const Renderer& renderer) const
{
    // With no blend state set the answer is true whatever the pulses do; with one set, the pulses
    // decide.
    return renderer.GetBlendState() == nullptr || OnePulseRuns();
}

bool MapObject::OnePulseRuns() const
{
    // A pulse at 0 has just started and counts as running. Highlight 0.4 with attention -1 gives
    // true; both at -1, or both at 0.3, give false.
    return (highlightPulse >= 0.0f && attentionPulse <= 0.0f) ||
           (attentionPulse >= 0.0f && highlightPulse <= 0.0f);
}

void MapObject::OnTouchUp(const FloatPoint&, int32_t)
{
    // Covers a queued job (0) as well as a running one; an idle object at -1 keeps its ring.
    if (!flaggedForRemoval && workProgress >= 0.0f) {
        selectionRing->suppressed = true;
    }
}

void MapObject::HideCostIcons()
{
    // IsInfoShown walks the same ten slots, so a new pop-up has to be added to both lists. Slots
    // whose pop-up was not made yet are null and skipped.
    for (PopUpWindow* popUp :
         {cantUsePopUp.Get(), tooltipPopUp.Get(), noPathPopUp.Get(), noResourcesPopUp.Get(),
          noUpgradeResourcesPopUp.Get(), noUnitsPopUp.Get(), noUpgradesPopUp.Get(),
          demolitionTooltipPopUp.Get(), noDemolitionResourcesPopUp.Get(), noQuestPopUp.Get()}) {
        if (popUp != nullptr) {
            popUp->open = false;
        }
    }
}

bool MapObject::IsInfoShown() const
{
    for (const PopUpWindow* popUp :
         {cantUsePopUp.Get(), tooltipPopUp.Get(), noPathPopUp.Get(), noResourcesPopUp.Get(),
          noUpgradeResourcesPopUp.Get(), noUnitsPopUp.Get(), noUpgradesPopUp.Get(),
          demolitionTooltipPopUp.Get(), noDemolitionResourcesPopUp.Get(), noQuestPopUp.Get()}) {
        if (popUp != nullptr && popUp->open) {
            return true;
        }
    }
    return false;
}

void MapObject::ClearActionUI()
{
    HideCostIcons();
    FadeOutRoutePreviews();
    refusalCross->Disappear(-1.0f);
    acceptTick->Appear(0.0f);
}

void MapObject::SetHighlighted(int32_t kind)
{
    // Without a current level, or without a map in it, only this object's own other pulse is
    // stopped.
    if (const Level* level = Level::Current()) {
        if (const auto* map = ObjectAs<LevelMap>(level->levelMap)) {
            // The registered objects are the blockers: every object the level
            // registers that stands on the grid, tracked for reach or not.
            for (const Handle& registered : map->blockers) {
                if (auto* other = ObjectAs<MapObject>(registered)) {
                    StopOtherPulseKind(*other, kind);
                }
            }
        }
    }
    // This object need not be among the blockers, so it is handled separately. Stopping it twice
    // changes nothing.
    StopOtherPulseKind(*this, kind);
    float& pulse = kind == 0 ? highlightPulse : attentionPulse;
    (kind == 0 ? highlightBlinks : attentionBlinks) = 0;
    // A pulse already under way keeps its height and direction, and only its blink count starts
    // over. At 0.6 it goes on from 0.6; at -1 it is set to 0 and begins to rise.
    if (pulse <= 0.0f) {
        pulse = 0.0f;
        (kind == 0 ? highlightRising : attentionRising) = true;
    }
}

void MapObject::DoAction() {}

void MapObject::DoBurningAction() {}

void MapObject::DrawFire(Renderer*) {}

// --- Sounds.

void StartVoiceLine(ResourceRef<SoundInstance>& slot, const char* name)
{
    // The slot remembers the last play, so repeated refusals do not stack the same line on itself.
    if (slot && slot->IsPlaying()) {
        return;
    }
    const EngineRef<SoundSample> sample = Resources::GetSound(String(name));
    // A missing sample leaves the slot as it was and plays nothing.
    if (!sample) {
        return;
    }
    // The play is stored in the slot before it is registered, so the next call can ask whether it
    // still runs.
    slot = sample->PlayAt({512.0f, 0.0f}, false);
    gGame->AddNoticeSound(slot);
}

void PlayEffectSound(const char* name, const FloatPoint& at)
{
    const EngineRef<SoundSample> sample = Resources::GetSound(String(name));
    // A missing sound is skipped silently, so callers need not check the name.
    if (!sample) {
        return;
    }
    gGame->AddNoticeSound(sample->PlayAt(at, false));
}

void PlayWorkFinishSound(const FloatPoint& at)
{
    if (gGame->IsEffectChannelFree()) {
        PlayEffectSound("work_finish", at);
    }
}

// --- Small creators.

Handle NewSmallGreenBar()
{
    return New<ProgressBar>(0.0f, String("data\\images\\gui\\progress_bar\\small_green_bar\\"),
                            true);
}

Handle NewAcceptTick()
{
    return New<InfoIcon>(String("data\\images\\gui\\yes"));
}

Handle NewPathObject(const Array<RoutePoint>& route, const FloatPoint& end)
{
    return New<PathObject>(route, end);
}

Handle NewZeroText(const ResourceRef<Font>& font)
{
    return NewFormattedText(WString(u"0"), font, -1, false);
}

Handle NewTextInfo(const String& imagePath, const FloatPoint& offset)
{
    // PopUpIconItem builds its own String from these characters, so the path is needed only during
    // the call.
    return PopUpIconItem(imagePath.Chars(), offset);
}

Handle NewAmountText(const ResourceRef<Font>& font, const FloatPoint& offset)
{
    // Starts at "0" and, unlike the icon items, gets no left margin here. The offset loses its
    // fraction in the same way.
    return New<TextInfo>(WString(u"0"), font, static_cast<int32_t>(offset.x),
                         static_cast<int32_t>(offset.y), kNormalTextColour);
}

Handle NewSilverIcon(const FloatPoint& offset)
{
    return PopUpIconItem("data\\images\\gui\\resource_icons\\silver", offset);
}

Handle NewPeoplesIcon(const FloatPoint& offset)
{
    return PopUpIconItem("data\\images\\gui\\resource_icons\\peoples", offset);
}

} // namespace Game
