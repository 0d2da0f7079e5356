#pragma once

#include "descriptors/GameObjectEditor.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/Wrapper.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class AnimationObject;
class ObjectEditor;
class ParticlesObject;

// A fire place: a camp fire or signal fire that workers light and that burns
// out again, a fire burning from the start, or a torch that levers and doors
// light and put out through its lit flag. Lit camp and signal fires count
// their goal once.
class Fire : public MapObject {
public:
    static constexpr int32_t kCampFireGoal = 10;
    static constexpr int32_t kSignalFireGoal = 74;

    Fire(ObjectEditor* type, GameObjectEditor* instance);
    ~Fire() override;

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DrawLight(Renderer* renderer) override;
    void DoAction() override;

    // The first worker's "action" step.
    void OnWorkStarted(Handle step);
    void OnWorkProgress(Handle step);
    void OnWorkFinished(Handle step);

    // The variant the fire behaves as: unknown ones are camp fires.
    int32_t variant = 0;
    GameObjectEditor snowDescriptor;
    GameObjectEditor snowPlaceDescriptor;
    HandleOf<Animation> emptyImage;
    HandleOf<Animation> laidImage;
    HandleOf<ParticlesObject> flames;
    HandleOf<AnimationObject> snow;
    HandleOf<AnimationObject> snowPlace;
    HandleOf<Metadata::FireSettings> settings;
    float lightLevel = 0.0f;
    // -1 while not counting down.
    float burnCountdown = -1.0f;
    float snowLevel = 1.0f;
    bool showsEmpty = true;
    // Set and cleared by levers and doors on torches; the next update follows.
    bool lit = false;

private:
    void SetUpVariant();
    void SetFlames(const char* descriptor, const char* effect);
    void SetSnow(const char* cap, const char* place);
    void ApplyTorchState();
    void GoOut();
    // Camp and signal fires burn out; the others change only by their flag.
    bool BurnsOut() const;
};

} // namespace Game
