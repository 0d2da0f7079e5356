#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "metadata/wrappers/BuildingFields.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class AnimatedInfoIcon;
class Animation;
class GameObjectEditor;
class Level;
class ObjectEditor;
class ParticlesObject;

// The dwelling of a plague level. Healthy, it fills its empty stock with one
// period's profits at a time for workers to collect; a rat infects it, which
// stops production, tints it green and turns its click into a druids' cure.
// Once every plague house of the level is infected, the level is lost.
class PlagueHouse : public MapObject {
public:
    static constexpr int32_t kKinds = 5;
    // The green overlay takes two seconds to come or go.
    static constexpr float kFadeRate = 0.5f;

    static bool HasVariant(int32_t variant);

    // Without descriptors: kind 0, healthy.
    explicit PlagueHouse(const ObjectEditor* type = nullptr,
                         const GameObjectEditor* instance = nullptr);
    ~PlagueHouse() override;

    void Init(const ObjectEditor* type, const GameObjectEditor* instance);
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Collects from a healthy house, cures an infected one.
    void DoAction() override;

    // --- The shared rules' questions, answered for a plague house.

    bool InCollectMode() override { return HasStock(); }
    // Infected: the cure's cost group of the mode, with druids; with stock:
    // the collect group; else the flags stay true.
    void CheckReadiness(Level& level, bool demolition) override;
    bool IsComplete() override { return !infected && !HasStock(); }
    bool HasNothingToDo() override { return true; }
    // Infected: the build group; collecting: the collect group; else none.
    const ObjectInfo* NoResourcesGroup(int32_t& kind) override;
    TooltipAmounts ChooseTooltipAmounts(bool collect) override;
    // The production's progress while healthy and not collecting.
    void ChooseTooltipTitles(bool collect) override;
    bool TooltipIgnoresReach() const override { return true; }

    // Once per infection: the plague scenario's count, then the loss test.
    void Infect();
    // The failed ending, once, when the level has plague houses and none of
    // them is healthy.
    static void LoseWhenAllInfected(Level& level);
    void ShowCollectIcons(bool show);
    // 0 while infected, else the share of the period run.
    float GetProgress() const;
    void OnCollected(Handle step);
    void OnCured(Handle step);

    HandleOf<Animation> image;
    bool infected = false;
    // A rat is on its way here.
    bool targeted = false;
    float plagueFade = 0.0f;
    HandleOf<Metadata::BuildingFields> buildingFields;
    HandleOf<AnimatedInfoIcon> silverIcon;
    HandleOf<AnimatedInfoIcon> shieldIcon;
    ResourceRef<SoundSample> readySound;
    float productionTimer = 0.0f;
    HandleOf<ParticlesObject> boostParticles;
    HandleOf<ParticlesObject> plagueParticles;

private:
    bool HasStock() const;
    void SwitchRow(bool plague);
    void FollowPlague(float dt);
    void RunProduction(float dt);
    void EndPeriod();
    void PlaceIcons(float dt);
    void FollowCollectPrompt();
    void StartCure();
    void StartCollect();
    void CatchPlague();
};

bool IsPlagueHouse(const Handle& object);

} // namespace Game
