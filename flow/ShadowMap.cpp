/*
 * Renders a small off-screen map and lays it over the scene as darkness or fog. RenderMap puts the
 * fog or the night pass between BeginMap and EndMap, which switch target and transform and put
 * them back. Draw then stretches the finished map over the screen, so RenderMap has to come first
 * in a frame or the overlay shows an older map. Update only moves the clock that drives the fog
 * sprites.
 */
#include "flow/ShadowMap.h"

#include "engine/graphics/BlendState.h"
#include "engine/graphics/Drawing.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Level.h"
#include "metadata/wrappers/Weather.h"
#include "objects/Animation.h"

namespace Game {

namespace {

constexpr float kFogScreenWidth = 1024.0f;
constexpr float kFogScreenHeight = 768.0f;
constexpr int32_t kFogGridStep = 100;
constexpr int32_t kShadeLayer = 30;
// Alpha 15 of 255 lets about 6 percent of the scene through where no light is added.
constexpr Color kNightClear{1, 2, 6, 15};
constexpr Color kFogItemColour{200, 240, 255, 240};
constexpr Color kNightTint{240, 255, 255, 255};
// Undoes the squeeze of MapTransform: 1024 / 0.75 is about 1366, so the middle three quarters of
// the map cover the screen and 171 units hang over on each side.
constexpr FloatRect kOverlayRect{-171.0f, 0.0f, 1366.0f, 768.0f};
// Source factor inverse source alpha, destination factor source alpha.
const BlendState kOverlayBlend(0x56010404);

// What spans the screen spans the middle three quarters of the map.
Matrix4 MapTransform(const Matrix4& screen)
{
    const Matrix4 squeeze = Matrix4::Multiply(
        Matrix4::Multiply(Matrix4::Translation(-0.5f, -0.5f, 0.0f), Matrix4::Scale(0.75f, 1, 1)),
        Matrix4::Translation(0.5f, 0.5f, 0.0f));
    // The squeeze alone takes x to 0.75x + 0.125; the shift takes the 0.125 off again, so -1..1
    // becomes -0.75..0.75.
    return Matrix4::Multiply(Matrix4::Multiply(screen, squeeze),
                             Matrix4::Translation(-0.125f, 0.0f, 0.0f));
}

} // namespace

ShadowMap::ShadowMap(bool fogFlag, float strengthPercent)
{
    Init(fogFlag, strengthPercent);
}

float ShadowMap::StrengthOf(float percent)
{
    if (percent < 0.0f) {
        return 0.0f;
    }
    return percent > 100.0f ? 1.0f : percent / 100.0f;
}

void ShadowMap::Init(bool fogFlag, float strengthPercent)
{
    FogMode = fogFlag;
    Strength = StrengthOf(strengthPercent);
    Map = Image::CreateRenderTarget(kMapSize, kMapSize);
    if (FogMode) {
        FogAnimation = NewAnimation("Data\\Images\\Particles\\fog");
        // Columns at 0 to 1000 and rows at 0 to 700 give 11 x 8 = 88 sprites, each moved off its
        // grid point by up to 50 either way.
        for (int32_t gx = 0; gx < static_cast<int32_t>(kFogScreenWidth); gx += kFogGridStep) {
            for (int32_t gy = 0; gy < static_cast<int32_t>(kFogScreenHeight); gy += kFogGridStep) {
                FogItem item;
                const float jitterX = Random::Float(-50.0f, 50.0f);
                const float jitterY = Random::Float(-50.0f, 50.0f);
                item.Width = item.Height = Random::Float(400.0f, 600.0f) / 2.0f;
                item.Radius = Random::Float(100.0f, 200.0f);
                item.Speed = Random::Float(0.1f, 0.25f);
                item.X = static_cast<float>(gx) + jitterX;
                item.Y = static_cast<float>(gy) + jitterY;
                Items.Add(item);
            }
        }
    }
    x = 0.0f;
    y = 0.0f;
    w = kFogScreenWidth;
    h = kFogScreenHeight;
    // At speeds of 0.1 to 0.25 the first angles lie between 100 and 250 radians; from a clock of 0
    // the sprites would all start in phase.
    Clock = 1000.0f;
    layer = kShadeLayer;
    readyToDraw = true;
}

void ShadowMap::Update(float dt)
{
    Clock += dt;
}

void ShadowMap::RenderMap(Renderer* renderer)
{
    if (!Map) {
        return;
    }
    const Matrix4 screen = BeginMap(*renderer);
    if (FogMode) {
        RenderFog(*renderer);
    } else {
        RenderNight(*renderer);
    }
    EndMap(*renderer, screen);
}

Matrix4 ShadowMap::BeginMap(Renderer& renderer)
{
    renderer.SetRenderTarget(Map);
    const Matrix4 screen = renderer.GetTransform();
    renderer.SetTransform(MapTransform(screen));
    return screen;
}

void ShadowMap::EndMap(Renderer& renderer, const Matrix4& screen)
{
    // Flushed while the pass's blend state is still set, so that queued drawing does not fall
    // under the default one.
    if (renderer.GetBlendState() != nullptr) {
        renderer.Flush();
        renderer.SetBlendState(nullptr);
    }
    renderer.SetTransform(screen);
    renderer.SetRenderTarget(ResourceRef<Image>());
}

void ShadowMap::ClearMap(Renderer& renderer, Color colour)
{
    // The clear goes straight to the engine, past the renderer's queue; drawing still queued would
    // otherwise land on top of it.
    renderer.Flush();
    grClearRenderTarget(Map->renderTarget, colour.ToArgb());
}

void ShadowMap::RenderFog(Renderer& renderer)
{
    // The overlay weighs the map by inverse alpha, so strength 1 gives alpha 0 and full white, 0.5
    // gives 127 and about half, and 0 gives 255 and an untouched scene.
    const auto alpha = static_cast<uint8_t>(static_cast<int32_t>((1.0f - Strength) * 255.0f));
    ClearMap(renderer, Color{255, 255, 255, alpha});
    renderer.SetBlendState(&BlendState::Additive);
    if (FogAnimation && FogAnimation->sprite) {
        for (const FogItem& item : Items) {
            const float angle = item.Speed * Clock;
            // The sprite's centre runs on a circle of Radius about (X, Y); half the size is taken
            // off to get the rectangle's corner.
            const FloatRect rect{item.X - item.Width / 2.0f + item.Radius * Math::Sin(angle),
                                 item.Y - item.Height / 2.0f + item.Radius * Math::Cos(angle),
                                 item.Width, item.Height};
            FogAnimation->DrawStretched(&renderer, rect, 2.0f * angle, {0.5f, 0.5f},
                                        kFogItemColour);
        }
    }
    DrawFogControls(renderer);
}

// Each control through the level's weather, looked up again for each one;
// its template animation is bound anew from its record on every use.
void ShadowMap::DrawFogControls(Renderer& renderer)
{
    const Level* level = Level::Current();
    auto* settings = level != nullptr ? ObjectAs<Metadata::Level>(level->metadata) : nullptr;
    if (settings == nullptr) {
        return;
    }
    const int32_t count = settings->GetWeather()->record->FogControlers.Count();
    for (int32_t i = 0; i < count; ++i) {
        const HandleOf<Metadata::FogControler> control = settings->GetWeather()->GetFogControler(i);
        // Range is half the side: 50 gives a square from -50 to 50.
        const auto r = static_cast<float>(control->record->Range);
        control->GetTemplate()->DrawStretched(&renderer, {-r, -r, 2.0f * r, 2.0f * r}, 0.0f,
                                              {0.0f, 0.0f}, Color::White);
    }
}

void ShadowMap::RenderNight(Renderer& renderer)
{
    ClearMap(renderer, kNightClear);
    renderer.SetBlendState(&BlendState::Additive);
    DrawLights(renderer);
}

void ShadowMap::DrawLights(Renderer& renderer)
{
    const Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    for (const Handle& handle : level->objects) {
        GameObject* object = ObjectOf(handle);
        if (object->readyToDraw) {
            object->DrawLight(&renderer);
        }
    }
}

void ShadowMap::Draw(Renderer* renderer)
{
    if (Map) {
        LayMap(*renderer, FogMode ? Color::White : kNightTint);
    }
}

void ShadowMap::LayMap(Renderer& renderer, Color tint)
{
    // Drawing the map may change the renderer's texture, so the current one is kept here and set
    // again at the end.
    const ResourceRef<Image> texture = renderer.GetTexture();
    renderer.SetBlendState(&kOverlayBlend);
    renderer.DrawImageAt(Map, kOverlayRect, tint);
    if (renderer.GetBlendState() != nullptr) {
        renderer.Flush();
        renderer.SetBlendState(nullptr);
    }
    renderer.SetTexture(texture);
}

} // namespace Game
