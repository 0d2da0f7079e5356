#pragma once

#include "buildings/Factory.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/StoneFactory.h"

namespace Game {

class Animation;

// The improved stone pit: a mine whose lift goes down as each worker starts
// and comes up again just before his step ends; the work sound is the short
// one when a bonus shortened the step. It reads the record and kinds named
// after the plain pit; the data are laid out for that.
class StoneFactory2 : public Factory {
public:
    static constexpr int32_t kBuildGoal = 24;
    static constexpr int32_t kDemolishGoal = 36;

    StoneFactory2();

    void Init();
    // The factory's, then the lift's play, never slower than real time.
    void Update(float dt) override;
    void OnBuildFinished() override;
    void OnDemolishFinished() override;
    void DrawBody(Renderer* renderer) override;
    // A row without collect time is refused; else the factory's collection.
    void StartCollect() override;
    // The worker goes in, the lift goes down and the work sound starts.
    void PlayWorkerSound(Handle step) override;
    // The work timer, and the lift up once the step has no more time left
    // than the lift takes; no almost-done flag.
    void OnCollectProgress(Handle step) override;
    // Nothing: the lift is part of the body.
    void DrawAnimation(Renderer*) override {}

    // The lift's seconds for one way up.
    float LiftUpSeconds() const;

    HandleOf<Metadata::StoneFactory> settings;
    // Empty while the lift rests.
    HandleOf<Animation> liftAnimation;
    HandleOf<Animation> liftUp;
    HandleOf<Animation> liftDown;
    HandleOf<Animation> liftImage;
};

} // namespace Game
