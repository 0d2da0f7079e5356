#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ParticlesObject;

// A quest cauldron over a fire that a druid brews in once: the cast lasts
// two plays of the druid's "cast", the magic smoke rises for four seconds
// from its start, and its end counts for the boiler's goal and sends the
// player back to every Indian who sent him for flowers.
class Boiler : public MapObject {
public:
    static constexpr int32_t kGoal = 91;
    static constexpr int32_t kCastPlays = 2;
    static constexpr float kMagicSmokeSeconds = 4.0f;

    Boiler();
    ~Boiler() override;

    void Init();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // A druid job: walk up, cast, idle.
    void DoAction() override;

    void OnCastStarted(Handle step);
    void OnCastProgress(Handle step);
    void OnCastFinished(Handle step);

    static HandleOf<ParticlesObject> NewFireParticles(const char* descriptor, bool registers,
                                                      const char* name);
    static HandleOf<ParticlesObject> NewSmokeParticles(const char* descriptor, bool registers);
    static HandleOf<ParticlesObject> NewBubblesParticles(const char* descriptor, bool registers);
    static HandleOf<ParticlesObject> NewMagicSmokeParticles(const char* descriptor, bool registers);

    HandleOf<Animation> image;
    Array<HandleOf<ParticlesObject>> fires;
    HandleOf<ParticlesObject> bubbles;
    HandleOf<ParticlesObject> smoke;
    HandleOf<ParticlesObject> magicSmoke;
    float magicSmokeTime = -1.0f;
};

} // namespace Game
