#pragma once

#include "environment/Particle.h"
#include "flow/ShadowMap.h"
#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatRect.h"

#include <cstdint>

namespace Game {

class Animation;
class BuildingObject;

// The snowstorm of a winter level: snow clouds and the level's lights are
// rendered into a small light map that is laid over the scene, so that only
// what they reach shows, and buildings that no light reaches lie in darkness,
// which cancels their queued jobs.
class Blizzard : public ShadowMap {
public:
    static constexpr int32_t kMaxClouds = 100;
    static constexpr float kCloudLifetime = 2.0f;
    static constexpr int32_t kLayer = 30;

    Blizzard();

    void Init();
    void Update(float dt) override;
    void UpdateClouds(float dt);
    // Darkens the buildings that no light reaches and lights the others.
    void UpdateDarkness();
    void RenderMap(Renderer* renderer) override;
    void DrawLightMap(Renderer* renderer);
    void Draw(Renderer* renderer) override;

    // The rectangle a light has to reach: the type's touch rectangle at the
    // building when both its sizes are set, else the building's own.
    static FloatRect LitArea(const BuildingObject& building);
    // A corner of the area lies strictly inside 0.6 x the light's range; a
    // light without a placement record has no range.
    static bool Reaches(const GameObject& light, const FloatRect& area);

    HandleOf<Animation> cloud;
    Array<Particle> clouds;
    int32_t maxClouds = kMaxClouds;
    float lifetime = kCloudLifetime;
    float cloudWidth = 0.0f;
    float cloudHeight = 0.0f;
    // The share of a cloud that the last step's emission left over.
    float emissionCarry = 0.0f;

private:
    void Respawn(Particle& particle);
    void DrawClouds(Renderer& renderer);
};

} // namespace Game
