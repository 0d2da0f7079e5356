#pragma once

#include "buildings/Factory.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/StoneFactory.h"

namespace Game {

class Animation;

// The stone pit: a factory whose workers pick at its rock in the open, in
// view of the player, behind its fence. It reads the record and kinds named
// after the improved pit; the data are laid out for that.
class StoneFactory : public Factory {
public:
    static constexpr int32_t kBuildGoal = 21;
    static constexpr int32_t kDemolishGoal = 33;

    StoneFactory();

    void Init();
    void OnBuildFinished() override;
    void OnDemolishFinished() override;
    void DrawBody(Renderer* renderer) override;
    // The factory's collection with the "pick" step; a row without collect
    // time is refused.
    void StartCollect() override;
    // The worker goes in with his sound but stays in view.
    void PlayWorkerSound(Handle step) override;
    // The work timer only: the pit raises no almost-done flag.
    void OnCollectProgress(Handle step) override;
    void OnCollectDone(Handle step) override;
    // The rock, then the fence in front of it.
    void DrawAnimation(Renderer* renderer) override;

    HandleOf<Metadata::ImprovedStoneFactory> settings;
    HandleOf<Animation> fenceImage;
    HandleOf<Animation> rockImage;
};

} // namespace Game
