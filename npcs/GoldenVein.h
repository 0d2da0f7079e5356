#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;
class ParticlesObject;

// A rock with gold in it across a way. Workable only once the head hunter has
// unlocked it and a totem has shown its gold in full; workers pick it away,
// it fades with their work, stops blocking and counts the gold goal. It
// brings nothing of its own.
class GoldenVein : public MapObject {
public:
    static constexpr int32_t kGoldGoal = 96;
    // The walk area once mined: beyond the descriptor's lists, it blocks nothing.
    static constexpr int32_t kMinedArea = 1;

    static bool HasVariant(int32_t variant) { return variant >= 0 && variant <= 3; }

    explicit GoldenVein(const ObjectEditor* type);
    ~GoldenVein() override;

    void Init(const ObjectEditor* type);
    // The three effects join and leave the screen with it.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Workers with "pick", then idle, then back to the main building.
    void DoAction() override;

    void OnPickStarted(Handle task);
    void OnPickProgress(Handle task);
    void OnPickFinished(Handle task);
    // A totem's reveal: the gold fades in, sparkling at once when unlocked.
    void Reveal();

    HandleOf<Animation> stoneImage;
    HandleOf<Animation> goldImage;
    HandleOf<ParticlesObject> gleam;
    HandleOf<ParticlesObject> dust;
    HandleOf<ParticlesObject> sparkles;
    bool revealed = false;
    float reveal = 0.0f;
    // 0 before mining, the step's share while mined, 1 once mined out.
    float progress = 0.0f;
    bool unlocked = false;

private:
    void StartShining();
};

} // namespace Game
