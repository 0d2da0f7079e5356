#pragma once

#include "descriptors/GameObjectEditor.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/data/IntPoint.h"
#include "framework/media/SoundSample.h"
#include "framework/render/FloatRect.h"
#include "framework/render/Transform2D.h"
#include "metadata/wrappers/BuildingFields.h"
#include "objects/MapObject.h"

#include <array>
#include <cstdint>

namespace Game {

class MeltingIcon;
class ParticlesObject;
class PopUpWindow;
class ProgressBar;

// Base of every building of a level: the build place it stands on, its
// construction progress, its looks from its metadata record, the dust, the
// work bar, frost and ice, decorations and its fire. Workers build, repair,
// demolish and water it through jobs of the level's worker task manager.
// Each class's set-up ends in InitBuilding.
class BuildingObject : public MapObject {
public:
    static constexpr const char* kBusyIconPath = "data\\images\\gui\\icons\\builds_load";

    BuildingObject();
    ~BuildingObject() override;

    // The shared set-up; the caller has set the descriptors, the can-burn
    // flag, the kind number of a house and, for a building that burns, the
    // metadata record.
    void InitBuilding();

    // The building works on its own copy of its placement from here on.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // The smoke and fire effects join the level when the building is made:
    // they leave the screen with it, or without it when it is never placed.
    void RemoveFireEffects(Handle screen);
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    // The record's image at the placement (snapped on a build place).
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DrawLight(Renderer* renderer) override;
    // Demolition mode first; then the burnt-out refusal; then the repair.
    void DoAction() override;
    void CancelAction() override;
    void HideCostIcons() override;
    void DoBurningAction() override;
    void Ignite() override;
    void UpdateFire(float dt) override;
    void DrawFire(Renderer* renderer) override;
    float GetFireIntensity() override;
    // The buildings' flames: one and a half times the burn level, held to 0..1.
    static float FireIntensityOf(float burnLevel);

    virtual void OnBuildFinished();
    virtual void OnDemolishFinished();
    virtual bool CanRepair() { return true; }
    // No production or collect cycle runs.
    virtual bool IsIdle() { return true; }
    // The production timer over the cost row's period.
    virtual float GetProductionProgress() { return 0.0f; }

    // --- The shared rules' questions, answered for buildings.

    // Demolition mode: the demolition group; on fire or broken: the build
    // group; else the class's readiness row.
    void CheckReadiness(Level& level, bool demolition) override;
    bool IsWreck() const override { return IsBurntOut(); }
    const GameObject* BuildPlaceUnder() const override { return ObjectOf(buildPlace); }
    bool BuildPlaceUnavailable() const override;
    // Broken: the build group; collecting: the collect group; else the
    // upgrade row's build group.
    const ObjectInfo* ClickCostGroup(int32_t& kind) override;
    TooltipAmounts ChooseTooltipAmounts(bool collect) override;
    void ChooseTooltipTitles(bool collect) override;
    // The ruins notice.
    bool IsOwnPopUpShown() const override;
    // The row and cost group that a whole building's readiness checks
    // outside the demolition mode; null leaves the flags true.
    virtual const ObjectInfo* ReadinessRow(int32_t& kind);
    // The row whose profits a collect takes.
    virtual const ObjectInfo& WaitingGoods() { return *actionInfo; }

    virtual void DrawBody(Renderer* renderer);
    void DrawIce(Renderer* renderer);
    void DrawDecorations(Renderer* renderer);

    void StartBuildJob();
    void StartRepairJob();
    void StartDemolitionJob();
    void ShowCannotRepairPopUp();
    void DropCannotRepairPopUp();
    // A click that cannot mend it: the wrong-click sound, the cost icons
    // hidden and the notice made anew and shown.
    void RefuseRepair();

    // The job callbacks, each with the step's handle.
    void OnBuildProgress(Handle step);
    void OnBuildDone(Handle step);
    void OnRepairDone(Handle step);
    void OnDemolitionStart(Handle step);
    void OnDemolitionProgress(Handle step);
    void OnDemolitionDone(Handle step);
    void OnWaterStart(Handle step);
    void OnWaterDone(Handle step);

    // Where units go in and out: the placement, plus its build place's, plus
    // the kind's first enter point.
    IntPoint GetEnterPoint() const;
    bool IsFrozen() const;
    // Broken, with "broken " before the text key.
    void SetBroken();
    // Burnt and no longer on fire.
    bool IsBurntOut() const;
    // "House" and the kind number, the factory kind's name, "DruidHut" or
    // "Building".
    String KindName() const;
    // An upgrade row with any cost; an all-zero row is no upgrade.
    bool HasUpgradeRow() const;
    bool CanAffordNextRow() const;
    // The work timer follows the step: elapsed over duration, -1 without one.
    void OnWorkProgress(Handle step);
    // The placement, plus its build place's.
    IntPoint PlacementPoint() const;
    // Where the work bar shows while units build, repair or work the
    // building: centred over its hot spot, a little above its top.
    FloatRect WorkBarRect() const;
    // The upgrade-completed particles restarted over the placement's hot
    // spot, 20 points up, and their sound.
    void CelebrateUpgrade();
    // An upgrade's dust just in front of the building, started over the
    // middle of its build place or, on none, of itself.
    void StartUpgradeDust(ParticlesObject& dust);
    // The step's unit has just brought its hammer down.
    static bool IsHammerBlow(const Handle& step);
    // While pulsing, the renderer's transform swollen about the building's
    // middle by the hammer-blow curve at that time; returns the transform
    // to put back.
    Transform2D PushHammerPulse(Renderer* renderer, bool pulsing, float pulseTime) const;

    GameObjectEditor* sharedEditor = nullptr;
    GameObjectEditor* placementEditor = nullptr;
    GameObjectEditor editorCopy;
    HandleOf<Metadata::BuildingFields> buildingFields;
    // Empty for a building on no build place.
    Handle buildPlace;
    HandleOf<ParticlesObject> buildDust;
    HandleOf<ParticlesObject> upgradeEffect;
    ResourceRef<SoundSample> upgradeSound;
    bool broken = false;
    bool demolishing = false;
    // Bought in the shop during the level, not one of the level's own.
    bool purchased = false;
    int32_t kindNumber = 0;
    // Exactly 0 before the first work on it; 1 complete.
    float buildProgress = 0.0f;
    float extraFade = 0.0f;
    float builtFade = 0.0f;
    float productionTimer = 0.0f;
    HandleOf<ProgressBar> workBar;
    float snowFade = 0.0f;
    HandleOf<Animation> snowLook;
    HandleOf<Animation> brokenSnowLook;
    HandleOf<Animation> mossLook;
    // Set while a blizzard blows.
    bool frozen = false;
    HandleOf<Animation> iceLook;
    // Counts as frozen above 0.25.
    float iceLevel = 0.0f;
    std::array<HandleOf<ParticlesObject>, 3> iceWaterEffects;
    HandleOf<MeltingIcon> meltingIcon;
    HandleOf<Animation> decorationLook;
    // Seconds since the set-up; the decoration lights twinkle by it.
    float clock = 0.0f;
    HandleOf<ParticlesObject> boostEffect;
    HandleOf<PopUpWindow> ruinsPopUp;
    String burnedTextKey;
    Array<HandleOf<ParticlesObject>> smokeEffects;
    Array<HandleOf<ParticlesObject>> fireEffects;

private:
    void CreateFireEffects(const String& kind);
    void UpdateFrost(float dt);
    void UpdateFades(float dt);
    void PlaceInfoIcons();
    void PlaceMeltingIcon(float dt);
    void PlaceDust();
    void UpdateWorkBar();
    FloatPoint PlacementPoint(const GameObjectEditor* editor) const;
    // The centre that the yes and no icons sit on.
    FloatPoint IconCentre() const;
    // The "snow" or "moss" attribute: the build place's when set there.
    bool PlaceAttribute(bool GameObjectEditor::*flag) const;
    void DrawRevealed(Renderer* renderer, const HandleOf<Animation>& look, float fraction,
                      float alpha);
    void DrawLights(Renderer* renderer, float festive);
    // The build step with the progress callback; the finish is the caller's.
    void OrderBuildStep(void (BuildingObject::*onFinish)(Handle));
};

bool IsBuildingObject(const Handle& object);

// The bottom share of the look's current frame, drawn from its bottom edge up.
void DrawLookRevealed(Renderer* renderer, Animation& look, const FloatPoint& at, float fraction,
                      const Color& colour);

} // namespace Game
