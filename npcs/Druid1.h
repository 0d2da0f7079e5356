#pragma once

#include "framework/core/HandleOf.h"
#include "npcs/NPC.h"

namespace Game {

class Animation;
class ParticlesObject;

// The druid who materialises with a teleport effect once the goals before
// his own are done: invisible until then, then casting himself into the
// level over one play of the cast animation, and clickable from the frame in
// which that play wraps at full appearance.
class Druid1 : public NPC {
public:
    static constexpr int32_t kGoal = 73;

    Druid1();
    ~Druid1() override;

    void Init();
    void Update(float dt) override;
    // The figure with the draw colour's alpha scaled by the appearance.
    void Draw(Renderer* renderer) override;
    void FinishTalk() override;

    // The finish that the druids, the preacher, the lovers and the trader
    // share: one step of the linked goal, the link dropped, silent.
    static void FinishSharedTalk(NPC& npc);

    HandleOf<Animation> castAnimation;
    HandleOf<Animation> standAnimation;
    HandleOf<ParticlesObject> teleportEffect;
    float appearance = 0.0f;

private:
    void UpdateAppearance(float dt);
};

} // namespace Game
