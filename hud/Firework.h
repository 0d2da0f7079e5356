#pragma once

#include "environment/ParticlesObject.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "objects/GameObject.h"

#include <array>
#include <cstdint>

namespace Game {

// One burst of the level-completed effect with its bang at a point of the
// screen, after a delay. It puts itself on the current level screen and
// leaves it once the burst has died out; it draws nothing itself.
class Firework : public GameObject {
public:
    struct Area {
        float left;
        float right;
        float top;
        float bottom;
    };
    // Six parts of the screen, each bound in the order it is drawn.
    static constexpr std::array<Area, 6> kScreenAreas{{
        {40.0f, 321.0f, 40.0f, 364.0f},
        {361.0f, 662.0f, 40.0f, 364.0f},
        {702.0f, 984.0f, 40.0f, 364.0f},
        {40.0f, 321.0f, 404.0f, 728.0f},
        {702.0f, 984.0f, 20.0f, 728.0f},
        {361.33334f, 702.0f, 20.0f, 344.0f},
    }};

    // A burst in the area after up to mostDelay seconds; draws the delay,
    // then x, then y.
    static void LaunchIn(const Area& area, float mostDelay);

    Firework(int32_t pointX, int32_t pointY, float startDelay);

    void Init(int32_t pointX, int32_t pointY, float startDelay);
    void Update(float dt) override;

    HandleOf<ParticlesObject> particles;
    ResourceRef<SoundSample> sound;
    // Seconds before the burst.
    float delay = 0.0f;
};

} // namespace Game
