#pragma once

#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// One bird or bat crossing the level once, flapping and now and then gliding,
// bobbing as it goes; it adds itself to the current level and leaves it when
// it flies off the screen.
class Bird : public GameObject {
public:
    // Owl, eagle, diagonal owl, diagonal white owl, bat, diagonal bat.
    static constexpr int32_t kKinds = 6;

    explicit Bird(int32_t kind);
    ~Bird() override;

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> animation;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    float glideTimer = 0.0f;
    float glideDuration = 0.0f;
    float bobPhase = 0.0f;
    // Beats counted towards the first glide; never reset.
    int32_t flapCount = 0;
    float bobAmplitude = 0.0f;
    float bobAmplitudeMax = 0.0f;

private:
    void Init(int32_t kind);
    void Beat(float dt);
};

} // namespace Game
