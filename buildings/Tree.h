#pragma once

#include "descriptors/GameObjectEditor.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class ForestFireManager;
class ObjectEditor;
class ParticlesObject;

// A tree of the level, of any kind: the kind (the type's variant) picks the
// pictures and whether it burns or bears fruit. Workers chop it; it shakes,
// falls and fades, and its wood is booked when the first worker's chop ends,
// which also opens its cells. Burnable kinds burn down to a charred look in
// ten seconds and can be watered. Restore brings a cut or burnt tree back:
// a cut one grows in again, a burnt or burning one that still stands turns
// back into the living tree. Shadows and foliage are objects of their own
// under everything else.
class Tree : public MapObject {
public:
    // The shadows and the foliage join the screen at once.
    Tree(Handle screen, ObjectEditor* type, GameObjectEditor* instance);
    // The shadows may outlive the tree on a screen being torn down.
    ~Tree() override;

    void Init(Handle screen, ObjectEditor* type, GameObjectEditor* instance);
    // Whether the kind has pictures; the others are refused by the factory.
    static bool HasImages(int32_t kind);

    // The level's forest restorators take it into their ranges; the fire
    // effect joins the screen after the map object's children.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    // The union of the trunk and the crowns at the placement.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Orders the chopping.
    void DoAction() override;
    // Orders the watering.
    void DoBurningAction() override;
    void Ignite() override;
    void UpdateFire(float dt) override;
    void DrawFire(Renderer* renderer) override;
    // The burn level itself.
    float GetFireIntensity() override;
    // What a forest restorator does to every tree in its range.
    void Restore();

    // The first worker's steps report here.
    void OnChopStarted(Handle step);
    void OnChopProgress(Handle step);
    void OnChopDone(Handle step);
    void OnFruitPickProgress(Handle step);
    void OnWateringStarted(Handle step);
    void OnWateringDone(Handle step);

    void DrawTree(Renderer* renderer);
    void DrawRegrowing(Renderer* renderer);

    // The placement of both shadows; taps go through them to the tree.
    GameObjectEditor shadowPlacement;
    // Empty where the kind has none.
    HandleOf<Animation> crown1;
    HandleOf<Animation> fruit1;
    HandleOf<Animation> crown2;
    HandleOf<Animation> fruit2;
    HandleOf<Animation> trunk;
    HandleOf<AnimationObject> shadow;
    HandleOf<AnimationObject> foliage;
    ResourceRef<SoundSample> growSound;
    ResourceRef<SoundSample> fallSound;
    // Standing, falling or regrowing; cleared once it has fallen and faded.
    bool present = true;
    // Growing back or being restored.
    bool regrowing = false;
    // Scales every alpha of the tree.
    float visibility = 1.0f;
    float fruitShare = 1.0f;
    float swayClock = 0.0f;
    // Reset by every chop blow; 100 lies past the shake curves.
    float shakeClock = 100.0f;
    // 0 standing; from the chop's 66 % up by a half per second.
    float fallProgress = 0.0f;
    float regrowDelay = 0.0f;
    float regrowSpeed = 1.0f;
    // Burnable kinds only, as the charred pictures and shadow.
    HandleOf<ParticlesObject> fireParticles;
    HandleOf<Animation> burntCrown1;
    HandleOf<Animation> burntCrown2;
    HandleOf<Animation> burntTrunk;
    HandleOf<AnimationObject> burntShadow;
    // A burnt or burning tree turning back into the living one.
    bool restoring = false;
    float restoreFade = 0.0f;

private:
    void LoadPictures(int32_t kind);
    // The shadows and the foliage, on the screen.
    void AddGroundLooks(Handle screen, int32_t kind);
    void TakePlacementFlags(const GameObjectEditor& instance);
    void StartPlacedFire(const GameObjectEditor& instance);
    // The kind's own row and text, not the burning ones.
    void UseOwnRow();
    bool IsDecor() const;
    void Fall(float dt);
    void StepRestoring(float dt);
    void StepRegrowth(float dt);
    // Clickable again unless it is decoration.
    void BecomeClickable();
    void UpdateGroundLooks();
    // The current level's forest fire; null without one.
    static ForestFireManager* LevelForestFire();
    // One patch reference of the placement's order given back.
    void ReleasePatchRef();
    float CrownX(int32_t crown) const;
    // The charred trunk and crowns in white of that opacity.
    void DrawCharred(Renderer* renderer, float opacity);
    // The fire effect with the renderer's alpha scaled by the factor.
    void DrawFlames(Renderer* renderer, float factor);
    // The living tree with the renderer's alpha scaled by the factor.
    void DrawTreeFaded(Renderer* renderer, float factor);
};

} // namespace Game
