#pragma once

#include "framework/core/HandleOf.h"
#include "framework/render/Color.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class GameObjectEditor;
class ObjectEditor;
class ParticlesObject;
class Wisps;
namespace Metadata {
class TotemSettings;
}

// A totem that a druid's cast lights once. Its wisps show the player which
// totem comes next; the cast brings out the secret paths it guards, and the
// lit totem reveals the hidden things within its placed range.
class Totem : public MapObject {
public:
    static constexpr int32_t kActivateGoal = 54;
    static constexpr const char* kFolder = "data\\images\\objects\\totems\\";

    Totem(const ObjectEditor* type, GameObjectEditor* instance);
    ~Totem() override;

    void Init(const ObjectEditor* type, GameObjectEditor* instance);
    // The wisps and the light-up effect join and leave the screen with it.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DrawLight(Renderer* renderer) override;
    // A druid's cast; an activated totem only explains the refusal.
    void DoAction() override;

    void OnWorkStarted(Handle task);
    void OnWorkProgress(Handle task);
    void OnWorkFinished(Handle task);
    void StartSecretPathEffects();
    // Hidden objects, chests, cave doors and golden veins within range.
    void RevealNearbyObjects();

    HandleOf<Metadata::TotemSettings> settings;
    HandleOf<Animation> stoneImage;
    HandleOf<Animation> totemImage;
    HandleOf<Animation> shadowImage;
    HandleOf<Animation> activeImage;
    HandleOf<Animation> mossImage;
    HandleOf<Animation> snowImage;
    Color colour{255, 255, 255, 255};
    HandleOf<Animation> lightImage;
    HandleOf<Wisps> wisps;
    // 0 inactive, the cast's share while a druid casts, 1 once lit.
    float activation = 0.0f;
    float glow = 0.0f;
    HandleOf<ParticlesObject> lightUp;

private:
    // The path objects of the tag's series.
    Array<Handle> SecretPaths() const;
    void SetSecretPathsEnabled(bool enabled);
    FloatPoint PlacedReference() const;
};

} // namespace Game
