#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/render/Image.h"
#include "framework/render/Matrix4.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class Animation;

// One fog sprite: a square drifting on a slow circle about its centre.
class FogItem : public __BaseClass__ {
public:
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    float Radius = 0.0f;
    // Radians per second.
    float Speed = 0.0f;
};

// The full-screen layer of a night or fog level. Each frame a 64 x 64 map is
// rendered (near-black with the level's lights added at night; white at the
// fog strength with drifting fog sprites and the level's fog controls in fog)
// and then stretched over the screen so that the scene shows through by the
// map's alpha.
class ShadowMap : public GameObject {
public:
    static constexpr int32_t kMapSize = 64;

    // No map and no items, night mode; for layers that draw on their own.
    ShadowMap() = default;
    // Strength in percent.
    ShadowMap(bool fogFlag, float strengthPercent);

    void Init(bool fogFlag, float strengthPercent);
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // Renders this frame's map; the level calls it before its object pass.
    virtual void RenderMap(Renderer* renderer);

    // Percent clamped to 0..100, as a share.
    static float StrengthOf(float percent);

    ResourceRef<Image> Map;
    HandleOf<Animation> FogAnimation;
    Array<FogItem> Items;
    bool FogMode = false;
    float Strength = 0.0f;
    float Clock = 1000.0f;

protected:
    // The map as the render target under the map transform; gives back the
    // screen's transform for EndMap.
    Matrix4 BeginMap(Renderer& renderer);
    // The default blend state, the screen's transform and target again.
    void EndMap(Renderer& renderer, const Matrix4& screen);
    void ClearMap(Renderer& renderer, Color colour);
    // The light of every object of the level that has been updated.
    static void DrawLights(Renderer& renderer);
    // The map stretched over the screen in the tint, with the shading blend.
    void LayMap(Renderer& renderer, Color tint);

private:
    void RenderFog(Renderer& renderer);
    void RenderNight(Renderer& renderer);
    static void DrawFogControls(Renderer& renderer);
};

} // namespace Game
