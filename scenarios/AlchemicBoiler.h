#pragma once

#include "framework/core/HandleOf.h"
#include "scenarios/AlchemicTool.h"

namespace Game {

class Animation;
class ParticlesObject;

// The first alchemy tool: a boiler over a fire that burns all level long;
// druids dig and cast over it while it smokes, and its silver lights up.
class AlchemicBoiler : public AlchemicTool {
public:
    AlchemicBoiler();
    ~AlchemicBoiler() override;

    void Init();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DoAction() override;

    void OnDigStarted(Handle step);
    void OnCastFinished(Handle step);

    HandleOf<Animation> baseImage;
    HandleOf<Animation> silverImage;
    HandleOf<ParticlesObject> fireParticles;
    HandleOf<ParticlesObject> smokeParticles;
    float silverAlpha = 0.0f;
};

} // namespace Game
