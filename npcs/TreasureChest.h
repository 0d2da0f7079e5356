#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>
#include <optional>

namespace Game {

class Animation;
class ArrowIcon;
class GameObjectEditor;
class ObjectEditor;
class ParticlesObject;

// A treasure chest on the map: workers open it, the lid swings up and the
// tokens of its placement's list hop out, a tenth of a second apart. A
// secret chest stays unseen until a totem reveals it; it then fades in with
// a hint arrow and hides again three seconds after it was opened. A chest
// that becomes available is put on the dig list of the level's druid bear.
class TreasureChest : public MapObject {
public:
    static constexpr const char* kImage = "data\\images\\objects\\Chests\\normal_chest";
    static constexpr int32_t kGoal = 31;
    static constexpr float kTokenSpacing = 0.1f;
    static constexpr float kHideSeconds = 3.0f;
    static constexpr float kMaxHideSeconds = 10.0f;
    // The secret is announced once the chest is this visible.
    static constexpr float kAnnounceFade = 0.85f;
    static constexpr float kArrowLift = 30.0f;
    // The footprints of the closed and the open chest.
    static constexpr int32_t kClosedArea = 0;
    static constexpr int32_t kOpenArea = 1;

    static bool HasVariant(int32_t variant) { return variant == 1 || variant == 2; }
    // The key a list entry throws (0 the gate key, 1 the quest treasure);
    // nothing for the other kinds.
    static std::optional<int32_t> KeyVariantOf(int32_t treasure);

    TreasureChest(ObjectEditor* type, GameObjectEditor* instance);
    ~TreasureChest() override;

    void Init(ObjectEditor* type, GameObjectEditor* instance);
    // The sparkle joins the current screen, the arrow the given one.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Workers with "action", then idle.
    void DoAction() override;
    // A secret chest fades in over fadeTime seconds and becomes usable;
    // nothing when it shows already.
    void Reveal(float fadeTime);

    void OnOpenStarted(Handle task);
    void OnOpenProgress(Handle task);
    void OnOpened(Handle task);
    // One token per entry of the placement's list, kinds 0 to 5.
    void SpawnTreasures();

    bool IsSecret() const;

    HandleOf<Animation> image;
    HandleOf<ParticlesObject> sparkle;
    HandleOf<ArrowIcon> arrow;
    bool active = true;
    float fade = 1.0f;
    // -1 while not running.
    float hideCountdown = -1.0f;
    float openProgress = 0.0f;
    // -1 once the secret has been announced.
    float revealTime = 1.0f;
    bool offeredToBear = false;

private:
    void SetUsable(bool on);
    void OfferToBear();
    void AdvanceLid(float dt);
    bool RunHideCountdown(float dt);
    void Announce();
};

} // namespace Game
