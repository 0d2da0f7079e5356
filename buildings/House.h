#pragma once

#include "buildings/BuildingObject.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "framework/render/FloatRect.h"
#include "metadata/native/BuildingSettings.h"

#include <array>
#include <cstdint>

namespace Game {

class AnimatedInfoIcon;
class InfoIcon;
class ParticlesObject;

// A settler's house of one of six kinds, in three steps. While it stands
// idle and empty its timer runs; each period lands one batch of the row's
// profits in its stock, which a worker fetches on a click (booked at once).
// A click on an empty house pays and builds its next step instead.
class House : public BuildingObject {
public:
    static constexpr int32_t kKinds = 6;
    static constexpr int32_t kTopStep = 3;
    // Goal numbers of kind 0; kind k adds k.
    static constexpr int32_t kBuildGoal = 13;
    static constexpr int32_t kDemolishGoal = 25;
    static constexpr int32_t kFirstUpgradeGoal = 38;
    static constexpr int32_t kSecondUpgradeGoal = 44;

    // Kinds 0 to 5 only.
    explicit House(int32_t kind = 0);

    void Init(int32_t kind);
    // Below the level's top step, not broken, and the next row affordable.
    bool CanUpgrade() const;
    // The next step's row when the level allows that step, else none.
    void SelectUpgradeRow();

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // The shield icon lets go of the house too.
    void Unlink() override;
    void Update(float dt) override;
    void DoAction() override;
    void OnBuildFinished() override;
    void OnDemolishFinished() override;
    float GetProductionProgress() override;
    void DrawBody(Renderer* renderer) override;
    bool InCollectMode() override { return HoldsProfit(storedInfo); }
    bool IsComplete() override { return !broken && upgradeInfo == nullptr; }
    // Stock waiting: the collect group; else the upgrade row's build group.
    const ObjectInfo* ReadinessRow(int32_t& kind) override;
    // The stock.
    const ObjectInfo& WaitingGoods() override { return storedInfo; }

    void UpdateUpgradeIcons(bool show);
    void ShowCollectIcon(bool show);
    void RefreshStars(bool show);
    // The level's mini-game is running: settlements stand still meanwhile.
    static bool MiniGameActive();

    // The task callbacks of the upgrade's build step and the collection.
    void OnUpgradeStart(Handle step);
    void OnUpgradeProgress(Handle step);
    void OnUpgradeFinished(Handle step);
    void OnCollectDone(Handle step);

    // The kind's record; not owned.
    MetadataNative::House* metadata = nullptr;
    HandleOf<InfoIcon> upgradeIcon;
    HandleOf<InfoIcon> upgradeGrayIcon;
    Array<HandleOf<InfoIcon>> starIcons;
    HandleOf<ParticlesObject> smoke;
    HandleOf<ParticlesObject> upgradeDust;
    bool upgradeWorking = false;
    int32_t step = 1;
    // Seconds since the last hammer blow.
    float pulseTimer = 99.0f;
    int32_t batchLimit = -1;
    int32_t pendingBatches = 0;
    ResourceRef<SoundSample> productionSound;
    HandleOf<AnimatedInfoIcon> silverIcon;
    HandleOf<AnimatedInfoIcon> shieldIcon;

private:
    // The digit of the kind's names.
    int32_t HouseKind() const { return kindNumber + 1; }
    String KindText(const char* prefix, const char* suffix = "") const;
    void SetUpKind();
    bool HasStock() const;
    bool Burns() const;
    // The level's "max house level"; 1 outside a level.
    static int32_t MaxStep();
    void StartUpgradeJob();
    void StartCollect();
    void RunProductionTimer(float dt);
    void Produce();
    void LandBatch();
    void PlaceCollectSign(float dt);
    void FollowCollectSign();
    void PlaceUpgradeIcons(float dt);
    void FollowUpgradeIcons();
    void FollowSmoke();
    // The icons and effects that join and leave the screen with the house.
    std::array<Handle, 8> AttachedObjects() const;
    // The hot spot in level points.
    FloatPoint HotSpotPoint() const;
};

// The icons of a building's upgrade, collect sign and stars.
// Width, height and drawing offset of the icon's current frame.
FloatRect IconFrame(InfoIcon& icon);
Handle NewUpgradeIcon();
Handle NewUpgradeGrayIcon();
Handle NewSilverCoinIcon();
Handle NewStarIcon();
Handle NewShieldIcon();
// An upgrade icon just in front of its owner, beside the hot spot moved by
// the record's upgrade offset; then its own update.
void PlaceUpgradeIcon(InfoIcon& icon, const Handle& owner, const FloatPoint& spot,
                      const IntPoint& upOffset, float dt);

} // namespace Game
