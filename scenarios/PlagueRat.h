#pragma once

#include "framework/core/HandleOf.h"
#include "objects/ActiveObject.h"

#include <cstdint>

namespace Game {

class LevelScenarioPlague;
class ParticlesObject;

// One rat of a plague wave: it runs from its nest to a healthy plague house
// trailing plague particles. A click catches it on the way, which frees the
// house and rewards the player; caught or arrived, it fades out and leaves.
class PlagueRat : public ActiveObject {
public:
    static constexpr const char* kDescriptor = "Objects\\PlagueRat";
    static constexpr float kWalkSpeed = 145.0f;
    static constexpr float kSize = 50.0f;
    // A fade in or out takes a fifth of a second.
    static constexpr float kFadeRate = 5.0f;
    static constexpr float kRunFrameTime = 0.05f;
    // The share of the level's time limit a catch gives back.
    static constexpr float kCatchTimeShare = 0.01f;

    PlagueRat();
    ~PlagueRat() override;

    void Init();
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // The catch, by any button.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    float fade = 0.0f;
    // In play; cleared when it arrives or is caught.
    bool visible = true;
    HandleOf<ParticlesObject> trail;
    HandleOf<ParticlesObject> burst;

private:
    void AddSets();
    // The house of the walk under way is free again.
    void FreeHouse();
    void Reward();
};

// The current level's plague manager, or null.
LevelScenarioPlague* CurrentPlague();
// A rat has arrived or was caught: one fewer runs, and the plague may be over.
void CountRatGone();

// How much of a rat shows at its fade: a quarter sine, exact at the ends.
float RatFadeShown(float fade);
// The reward for a caught rat at the point: a silver in relax mode, else a
// hundredth of the time limit back, with its cyan text there.
void RewardCaughtRat(const FloatPoint& at);

} // namespace Game
