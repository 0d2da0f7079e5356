#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/media/Font.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Color.h"
#include "objects/CostGroups.h"
#include "objects/GameObject.h"
#include "objects/ObjectInfo.h"
#include "units/navigation/RoutePoint.h"

#include <array>
#include <cstdint>

namespace Game {

class Animation;
class GlobalTask;
class GlobalTaskManager;
class InfoIcon;
class Level;
class ObjectSelection;
class PopUpWindow;
class ProgressBar;

// What rows 1 and 2 of a tooltip show.
struct TooltipAmounts {
    // Row 1 hidden without.
    bool profitShown = false;
    std::array<int32_t, 4> profit{};
    // Row 2 hidden without.
    const ObjectInfo* costRow = nullptr;
    int32_t costKind = kBuildCost;
};

// Base of every object on a level map that the player clicks to give it
// work. Every frame it works out whether its current action can start (can
// the level pay the action's cost group, are enough units free, is it usable,
// enabled and reachable) and shows that in its selection ring; a click starts
// the action, cancels a queued one or explains the refusal with a cross, a
// sound, a pop-up and highlights. It keeps up to ten pop-ups (the hover
// tooltips and the refusal messages), an accept tick, a refusal cross, a
// progress bar and two highlight pulses. Subclasses supply the action.
//
// workProgress: -1 no job, 0 queued and not started, above 0 up to 1 the
// running job's progress (exactly 1: done).
class MapObject : public GameObject {
public:
    MapObject();
    // Releases what it holds; taking the children off the screen is OnRemove's.
    ~MapObject() override;
    // The selection ring points back at its owner: the link goes with the screen.
    void Unlink() override;

    // The defaults, the icons, the ring, the bar and the sounds.
    void Init();

    // The tick, the cross and the ring join the current screen; one free
    // worker slot per worker point of the type descriptor.
    void OnAdd(Handle screen) override;
    // The pop-ups are only hidden; the children leave the current screen.
    void OnRemove(Handle screen) override;
    // Left button on an idle object: the action, or the refusal; right button
    // on a queued job: its cancel. usable is not tested here.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    // A click on a queued or running job keeps the ring hidden until it ends.
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    // The animals' variants: the hover flag is set even on an object flagged
    // for removal and always cleared on leaving, with the class's reaction.
    void EnterWhileRemoved();
    void LeaveWhileRemoved(bool& hoverReaction);
    // Outside the level's highlight re-draw always; during it only while one
    // highlight pulse runs and the other does not, so that hovering alone
    // gives no glow.
    bool DrawsInHighlightPass(const Renderer& renderer) const;
    // One highlight pulse runs and the other does not.
    bool OnePulseRuns() const;
    // Picking, readiness, ring, pop-ups, progress fade, icons, pulses,
    // tutorial and fire; subclasses call it from their own update.
    void Update(float dt) override;
    void DrawLight(Renderer* renderer) override;
    // The flickering fire light on the hot spot, twice the range wide and
    // more as it swells.
    void DrawFireLight(Renderer* renderer, float range);
    // The light sprite flickering with the fire's phase, centred on the
    // point: twice the range wide and more as the swell (0..1) grows.
    void DrawFireLightAt(Renderer* renderer, const FloatPoint& centre, float range, float swell,
                         float intensity);

    // The action a click starts; the base has none.
    virtual void DoAction();
    // Cancels the queued job through the druid or worker task manager, or
    // the held late-cancel job while the work timer is still 0.
    virtual void CancelAction();
    // Frees every reserved work point.
    void ClearWorkerSlots();
    // Says why a click did nothing: cross, sound, pop-up, highlights.
    virtual void ExplainRefusal();
    // Cross, sound and no hover glow for a refused click.
    void MarkRefused();
    // The trail from the main building, or for a druid object from the hut
    // whose druid has the shortest route, as if road obstacles were gone.
    virtual void UpdateRoutePreview();
    // Clears the shown flag of every pop-up; the upkeep removes them faded.
    virtual void HideCostIcons();
    // Kind 0 starts pulse A (a white blink), any other kind pulse B (red);
    // each stops the other kind on every registered object.
    virtual void SetHighlighted(int32_t kind);
    // Rebuilds the tooltip's rows under the two titles.
    virtual void ShowCostIcons(const WString& profitTitle, const WString& costTitle);
    // dt -1 makes the tooltip and chooses its titles; any other dt refreshes it.
    virtual void ShowTooltip(float dt);
    // The action while burning; the base has none.
    virtual void DoBurningAction();
    virtual void Ignite();
    virtual void UpdateFire(float dt);
    virtual void DrawFire(Renderer* renderer);
    virtual float GetFireIntensity();
    virtual float GetGlow();
    // The water step's callbacks that buildings, bridges and stations share:
    // the fire stops rising at full strength, then dies down as the step
    // runs (work timer = the step's share, burn level = 1 - that share).
    void OnWaterStart(Handle step);
    void OnWaterProgress(Handle step);
    // The work callbacks of the plain jobs: the start takes the hover glow
    // and the clicks away, the progress is the work timer.
    void OnPlainWorkStarted(Handle step);
    void OnPlainWorkProgress(Handle step);
    // The fire intensity of bridges and stations: only the last quarter of
    // the burn level shows flames.
    float LateFireIntensity() const;

    // The first step of every action: pop-ups hidden, route previews faded
    // out, the cross gone at once and the tick shown.
    void ClearActionUI();
    // The "no path" pop-up, then a trail from the start object (the main
    // building for the empty handle) to the nearest work point, red from the
    // first road obstacle crossed; crossed obstacles blink.
    void BuildRoutePreview(Handle start);
    bool IsOnFire() const;
    // Any of the ten pop-ups is shown.
    bool IsInfoShown() const;

    // --- The pop-ups. The operations with dt make their pop-up for dt -1 and
    // refresh it otherwise; the four message pop-ups get shown by the caller.

    void ShowCantUseThat();
    void ShowNoPath();
    void ShowNoQuestPassed();
    // "no workers", "all workers on levers", "no druids", "no druid huts" or
    // "all druid huts frozen", whichever says why no unit comes.
    void ShowNoUnits();
    void ShowNoResourcesInfo(float dt);
    void ShowNoDemolitionResourcesInfo(float dt);
    void ShowNoUpgradeResourcesInfo(float dt);
    void ShowNoUpgrades(float dt);
    void ShowDemolitionTooltip(float dt);
    void BuildDemolitionTooltip(const WString& profitTitle, const WString& costTitle);

    void RemoveCantUsePopUp();
    void RemoveTooltipPopUp();
    void RemoveNoPathPopUp();
    void RemoveNoResourcesPopUp();
    void RemoveNoUpgradeResourcesPopUp();
    void RemoveNoUnitsPopUp();
    void RemoveNoUpgradesPopUp();
    void RemoveDemolitionTooltipPopUp();
    void RemoveNoDemolitionResourcesPopUp();
    void RemoveNoQuestPopUp();

    // Amounts below 1 hide their icon; a row of four such amounts is hidden
    // (false). The title at 0, the amounts at 2, 4, 6 and 8.
    bool FillAmountRow(const Handle& popUp, int32_t row, int32_t food, int32_t wood, int32_t stone,
                       int32_t silver);
    // Row 2: the same for people and the four resources, each amount in the
    // short colour when the level cannot cover it (people: no free units).
    bool FillCostRow(const Handle& popUp, int32_t people, int32_t food, int32_t wood, int32_t stone,
                     int32_t silver, float dt);

    // --- What the shared rules ask of the object's class. The defaults are
    // the answers of a plain map object.

    // Its click collects the goods that wait in it.
    virtual bool InCollectMode() { return false; }
    // The readiness flags for the current action, which the caller has set
    // true: the action's cost group of the mode, druids or workers as the
    // object uses them.
    virtual void CheckReadiness(Level& level, bool demolition);
    // Nothing is left to build, upgrade or cure.
    virtual bool IsComplete() { return false; }
    // Asked of a complete object: nothing is left to do either, which the
    // ring shows yellow; a building without stock.
    virtual bool HasNothingToDo() { return isBuilding && !HoldsProfit(storedInfo); }
    // Burnt out or in ruins: what is left can only be cleared away.
    virtual bool IsWreck() const { return false; }
    // It stands on a build place; null for none.
    virtual const GameObject* BuildPlaceUnder() const { return nullptr; }
    // It stands on a build place that is not available.
    virtual bool BuildPlaceUnavailable() const { return false; }
    // The cost group that a refused click lacks: the action's build group;
    // null when none tells.
    virtual const ObjectInfo* ClickCostGroup(int32_t& kind);
    // The cost group that the missing-resources pop-up counts: in the
    // demolition mode the action's build group, else the click's.
    virtual const ObjectInfo* NoResourcesGroup(int32_t& kind);
    // Rows 1 and 2 of the tooltip: the action's profit and build group.
    virtual TooltipAmounts ChooseTooltipAmounts(bool collect);
    // The tooltip's titles ("profit info", "cost info") and, for some
    // objects, the progress bar's value; ShowCostIcons then builds the rows.
    virtual void ChooseTooltipTitles(bool collect);
    // The image of a growing obstacle's stage under the tooltip's rows;
    // empty for none.
    virtual String GrowStageImage() const { return String(); }
    // Hovered, it shows its pop-ups even where no unit can reach it.
    virtual bool TooltipIgnoresReach() const { return false; }
    // A pop-up of its own class is shown, which the tooltip gives way to.
    virtual bool IsOwnPopUpShown() const { return false; }
    // The druid that lives in it; empty for none.
    virtual Handle OwnDruid() const { return Handle(); }
    // A route preview crossed it: pulse B blinks it red.
    virtual void MarkCrossedByRoute();

    HandleOf<Animation> busyIcon;
    // A job whose first work leaves the work timer at 0 (a talk, a watering):
    // a right click cancels it with its refund even after its units have
    // arrived, until the object lets it go as its timed work starts.
    HandleOf<GlobalTask> lateCancelJob;
    // Where the busy icon sits, as shares of the object's width and height.
    FloatPoint busyIconAnchor;
    Handle childA;
    Handle childB;
    Handle childC;
    HandleOf<InfoIcon> refusalCross;
    HandleOf<InfoIcon> acceptTick;
    HandleOf<ObjectSelection> selectionRing;
    // Rows of the cost table; not owned. A null actionInfo switches the
    // readiness logic off.
    ObjectInfo* actionInfo = nullptr;
    ObjectInfo* upgradeInfo = nullptr;
    // The object's own row: houses keep their waiting goods in its profits.
    ObjectInfo storedInfo;
    // One per worker point of the type descriptor: a unit has reserved the
    // work point of that index (tasks plan to the enter points).
    Array<bool> workerSlots;
    HandleOf<ProgressBar> progressBar;
    ResourceRef<SoundSample> wrongClickSound;
    String textKey;
    float progressFade = 0.0f;
    float workProgress = -1.0f;
    // -1 stopped, 0..1 running.
    float highlightPulse = -1.0f;
    float attentionPulse = -1.0f;
    int32_t highlightBlinks = 0;
    int32_t attentionBlinks = 0;
    bool usable = true;
    bool affordable = true;
    bool upgradeAffordable = true;
    bool hasFreeUnits = false;
    bool isBuilding = false;
    bool demolishable = false;
    bool selectable = true;
    bool highlightRising = false;
    bool attentionRising = false;
    Handle goalLink;
    HandleOf<PopUpWindow> cantUsePopUp;
    HandleOf<PopUpWindow> tooltipPopUp;
    HandleOf<PopUpWindow> noPathPopUp;
    HandleOf<PopUpWindow> noResourcesPopUp;
    HandleOf<PopUpWindow> noUpgradeResourcesPopUp;
    HandleOf<PopUpWindow> noUnitsPopUp;
    HandleOf<PopUpWindow> noUpgradesPopUp;
    HandleOf<PopUpWindow> demolitionTooltipPopUp;
    HandleOf<PopUpWindow> noDemolitionResourcesPopUp;
    bool goalBound = false;
    ResourceRef<SoundSample> clickSound;
    // The last started instance of each voice line.
    ResourceRef<SoundInstance> noFoodVoice;
    ResourceRef<SoundInstance> noWoodVoice;
    ResourceRef<SoundInstance> noStoneVoice;
    ResourceRef<SoundInstance> noSilverVoice;
    ResourceRef<SoundInstance> noPathVoice;
    ResourceRef<SoundInstance> noUnitsVoice;
    HandleOf<PopUpWindow> noQuestPopUp;
    bool enabled = true;
    // Set by every building's set-up: collecting from it sounds like a building.
    bool readyRing = false;
    bool canBurn = false;
    bool burnt = false;
    bool burning = false;
    float burnLevel = 0.0f;
    float flickerPhase = 0.0f;
    HandleOf<Animation> fireLight;
    ObjectInfo* burningInfo = nullptr;
    String burningTextKey;
    float burnTime = 2.0f;
    bool extinguishing = false;

protected:
    // affordable and hasFreeUnits for the row's cost group.
    void CheckRow(Level& level, const ObjectInfo* row, int32_t kind);
    // The titles looked up, then ShowCostIcons.
    void ShowCostIconsTitled(const char* profitKey, const char* costKey);
    // A message pop-up in the slot, laid out next to the object.
    void ShowMessage(HandleOf<PopUpWindow>& slot, const WString& text);
    // A new pop-up of that lifetime in the slot, on the current level.
    HandleOf<PopUpWindow> MakePopUp(HandleOf<PopUpWindow>& slot, float lifetime);
    // Layout next to the object, for dt < 0 (just made) the snap to full
    // strength, then the centring of the first rows.
    void FinishRows(PopUpWindow& popUp, int32_t rows, float dt);
    // The accept tick and the refusal cross centred on the point (the hot
    // spot unless a kind says otherwise).
    void CentreIcons(const FloatPoint& centre);

private:
    static bool PopUpShown(const HandleOf<PopUpWindow>& popUp);
    // The readiness flags for the current action.
    void UpdateReadiness(Level& level, bool demolition);
    int32_t RingState(bool demolition);
    void UpdatePopUps(float dt, bool demolition);
    void ShowHoveredTooltip(float dt);
    void ShowHoveredDemolitionTooltip(float dt);
    void RefreshRefusals(float dt, bool demolition);
    void RemoveFadedPopUps();
    void UpdateIcons();
    void UpdatePulses(float dt);
    void FadeOutRoutePreviews();
    bool WithdrawLateCancelJob(GlobalTaskManager& manager);
    // Shows the pop-up of the slot, made first when the slot is empty.
    void ShowRefusal(HandleOf<PopUpWindow>& slot, void (MapObject::*make)());
    void ShowRefusal(HandleOf<PopUpWindow>& slot, void (MapObject::*make)(float));
    void ExplainDruidRefusal(Level& level);
    void ExplainWorkerRefusal(Level& level);
    void ExplainMissingResources(Level& level);
    void GiveResourceFeedback(Level& level, const ObjectInfo& row, int32_t kind);
    // Makes a missing-resources pop-up for dt -1 and fills it from the costs.
    void ShowMissingResources(HandleOf<PopUpWindow>& slot, const char* titleKey, Color titleColour,
                              const ObjectInfo* row, int32_t kind, float dt);
    // Rows 0 to 2 of a tooltip: the name, the profit and the cost row.
    void BuildCostRows(PopUpWindow& popUp, const WString& profitTitle, const WString& costTitle,
                       bool druidIcon, int32_t rows);
    void FillTooltipRows(PopUpWindow& popUp, bool collect, float dt);
    // What the no-units pop-up says.
    const char* NoUnitsKey();
    // Its own druid works or sits inside.
    bool OwnDruidBusy() const;
};

// The ring's states, as the selection ring takes them.
constexpr int32_t kRingGreen = 0;
constexpr int32_t kRingYellow = 1;
constexpr int32_t kRingRed = 2;
constexpr int32_t kRingBlue = 3;

// The pop-ups' colours.
constexpr Color kRefusalTextColour{191, 0, 0, 255};
constexpr Color kNameColour{74, 141, 61, 255};
constexpr Color kNormalTextColour{0, 0, 0, 255};
constexpr Color kShortColour{255, 0, 0, 255};

// A handle to the same object when it is a T, the source then emptied; else
// the empty handle and the source kept. A chain of casts on one reference so
// picks the first class that matches.
template <class T> HandleOf<T> Cast(Handle& source)
{
    if (ObjectAs<T>(source) == nullptr) {
        return HandleOf<T>();
    }
    HandleOf<T> cast(source);
    source.Release();
    return cast;
}

// Starts the named voice line in the slot unless the slot's line still
// plays; the new play joins the ambient sound manager's notice sounds.
void StartVoiceLine(ResourceRef<SoundInstance>& slot, const char* name);
// Plays the sound at the point; the play joins the ambient sound manager's
// list.
void PlayEffectSound(const char* name, const FloatPoint& at);
// "work_finish" at the point, unless a notice sound still holds the effect
// channel.
void PlayWorkFinishSound(const FloatPoint& at);

// Pop-up items and small objects of the map objects.
Handle NewSmallGreenBar();
Handle NewAcceptTick();
Handle NewPathObject(const Array<RoutePoint>& route, const FloatPoint& end);
Handle NewZeroText(const ResourceRef<Font>& font);
Handle NewTextInfo(const String& imagePath, const FloatPoint& offset);
Handle NewAmountText(const ResourceRef<Font>& font, const FloatPoint& offset);
Handle NewSilverIcon(const FloatPoint& offset);
Handle NewPeoplesIcon(const FloatPoint& offset);

} // namespace Game
