#pragma once

#include "framework/core/HandleOf.h"
#include "npcs/Treasure.h"

#include <cstdint>

namespace Game {

class GoalItem;

// A key token: clicked, it counts one towards its goal (the gate key's or,
// for variant 1, the quest treasure's). While its goal asks for its objects
// to be shown, the key flashes white twice.
class TreasureKey : public Treasure {
public:
    static constexpr int32_t kGateKeyGoal = 55;
    static constexpr int32_t kQuestTreasureGoal = 76;
    static constexpr float kPulseRate = 3.0f;
    static constexpr int32_t kPulseFlashes = 2;

    // The goal a key of the variant counts towards.
    static int32_t GoalOf(int32_t variant)
    {
        return variant == 1 ? kQuestTreasureGoal : kGateKeyGoal;
    }

    TreasureKey(const Handle& owner, int32_t variant, float startDelay);
    ~TreasureKey() override;

    void Init(const Handle& owner, int32_t variant, float startDelay);
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;

    // Every key on the current screen starts (or, mid-flash, recounts) its
    // two flashes.
    static void PulseAll();

    HandleOf<GoalItem> goalItem;
    bool pulseRising = false;
    // -1 idle, else 0..1.
    float pulse = -1.0f;
    int32_t pulseCount = 0;

private:
    void RequestPulse();
    void AdvancePulse(float dt);
};

} // namespace Game
