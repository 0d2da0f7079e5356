#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class GameObjectEditor;
class ObjectEditor;
class ParticlesObject;

// The great gate at the end of the tutorial levels, a fire burning on each
// side: shut until the gate key is found (or the placement's order is 100 or
// more), then opened by workers once. Its decor variant (-1) stands open.
class Gate : public MapObject {
public:
    // The blocking areas: 0 shut, 1 open.
    static constexpr int32_t kShutArea = 0;
    static constexpr int32_t kOpenArea = 1;

    static constexpr int32_t kGateKeyGoal = 55;
    static constexpr int32_t kOpenGateGoal = 56;
    // A placement of this order or more needs no key.
    static constexpr int32_t kKeylessOrder = 100;

    Gate(ObjectEditor* type, GameObjectEditor* instance);
    ~Gate() override;

    void Init(ObjectEditor* type);
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DoAction() override;
    void ExplainRefusal() override;
    // The name, and while locked what it waits for.
    void ShowTooltip(float dt) override;
    // Rows of the name and, when given, the text; the second title is unused.
    void ShowCostIcons(const WString& text, const WString& unused) override;

    // The first worker's "action" step.
    void OnWorkProgress(Handle step);
    void OnWorkFinished(Handle step);

    // Whether the key goal is reached or the order lets it open without.
    bool Unlocked() const;

    HandleOf<Animation> gateAnimation;
    HandleOf<Animation> leftPart;
    HandleOf<Animation> rightPart;
    HandleOf<Animation> shadow;
    HandleOf<ParticlesObject> leftFire;
    HandleOf<ParticlesObject> rightFire;
    // 0 shut, exactly 1 once open.
    float opening = 0.0f;

private:
    // Shown open at the last frame of its animation.
    void StandOpen();
    void Open();
    void AdvanceAnimation(float dt);
};

} // namespace Game
