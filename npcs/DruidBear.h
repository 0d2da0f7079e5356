#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "objects/ActiveObject.h"

namespace Game {

class Animation;

// The tame bear of a playground: it plays there, now and then with a
// butterfly, and runs to every treasure chest that becomes available to dig
// and call at it until workers come, showing the player where treasure lies.
class DruidBear : public ActiveObject {
public:
    static constexpr const char* kDescriptor = "Objects\\DruidBear";
    static constexpr float kWalkSpeed = 125.0f;
    static constexpr float kSize = 128.0f;
    static constexpr float kDigSeconds = 5.0f;
    static constexpr float kRedigSeconds = 15.0f;
    static constexpr float kFirstRedigSeconds = 5.0f;

    DruidBear();
    ~DruidBear() override;

    void Init();
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    void OnRunStarted(Handle step);
    void OnDigFinished(Handle step);
    void OnBackAtPlayground(Handle step);

    HandleOf<OrientedAnimation> funAnimation;
    HandleOf<Animation> butterfly;
    ResourceRef<SoundSample> callSound;
    ResourceRef<SoundSample> runSound;
    ResourceRef<SoundSample> diggingSound;
    ResourceRef<SoundInstance> playingRun;
    ResourceRef<SoundInstance> playingDigging;
    // Chests waiting for the bear, in the order they came.
    Array<Handle> digList;
    Handle currentChest;
    bool digging = false;
    bool atPlayground = true;
    bool funRequested = false;
    float funCountdown = 0.0f;
    float hoverCooldown = 0.0f;
    float redigCountdown = kFirstRedigSeconds;

private:
    void AddSets();
    void UpdateSounds(float dt);
    // Every reachable entry taken in turn, so the last reachable one wins.
    void TakeDigList();
    void RunToDig(const Handle& chest);
    void Play(float dt);
    void StayWithChest(float dt);
    void SubmitDig(const Handle& chest);
    void PlayCall();
};

} // namespace Game
