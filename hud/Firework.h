#pragma once

#include "environment/ParticlesObject.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// One burst of the level-completed effect with its bang at a point of the
// screen, after a delay. It puts itself on the current level screen and
// leaves it once the burst has died out; it draws nothing itself.
class Firework : public GameObject {
public:
    Firework(int32_t pointX, int32_t pointY, float startDelay);

    void Init(int32_t pointX, int32_t pointY, float startDelay);
    void Update(float dt) override;

    HandleOf<ParticlesObject> particles;
    ResourceRef<SoundSample> sound;
    // Seconds before the burst.
    float delay = 0.0f;
};

} // namespace Game
