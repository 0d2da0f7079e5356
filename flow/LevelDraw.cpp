// The level's drawing: the water composed with caustics in a render target,
// the weather shade, the ground and its margins (again over an earthquake),
// the objects, and the demolition cursor.
#include "descriptors/ObjectEditor.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/Drawing.h"
#include "environment/WaterSurface.h"
#include "flow/Level.h"
#include "flow/ScreenTransforms.h"
#include "flow/ShadowMap.h"
#include "framework/main/GameInput.h"
#include "framework/main/VideoMode.h"
#include "framework/render/RenderTargetCache.h"
#include "framework/render/Renderer.h"
#include "framework/render/Widescreen.h"
#include "gui/GUI.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

#include <cmath>

namespace Game {

namespace {

// The 143-point tiles widen to the 171-point margins of a 1366-point screen.
constexpr float kMarginScale = 1.1958042f;
constexpr int32_t kCausticsFrames = 16;
// The level whose caustics are fainter.
constexpr int32_t kFaintCausticsLevel = 6;

// One caustics layer: how long each frame lasts, the peak alpha that two neighbouring frames
// share, the tiles along each side, and how often the whole grid is repeated. The strength must
// stay within 0 to 255, since the shares are stored in a byte.
struct CausticsLayer {
    float frameTime;
    int32_t strength;
    int32_t tiles;
    int32_t passes;
};

// Frame f and the next blended by the phase, over tiles x tiles in each pass.
void AddLayer(std::vector<CausticsDraw>& draws, float waterTime, const CausticsLayer& layer,
              float width, float height)
{
    // With a time of 1.625 and a frame time of 0.5 the phase is 0.25, the frame 3 and the next 4;
    // at strength 100 they get alphas 75 and 25. After frame 15 comes 0 again. The time must not
    // be negative, or the remainder would give a negative frame.
    const float phase = std::fmod(waterTime, layer.frameTime) / layer.frameTime;
    const int32_t frame = static_cast<int32_t>(waterTime / layer.frameTime) % kCausticsFrames;
    const int32_t next = (frame + 1) % kCausticsFrames;
    const auto alpha = [&](float share) {
        // The fraction is cut off, so two shares can add up to slightly less than the strength: 75
        // at phase 0.5 gives 37 twice.
        return static_cast<uint8_t>(
            static_cast<int32_t>(share * static_cast<float>(layer.strength)));
    };
    const float w = width / static_cast<float>(layer.tiles);
    const float h = height / static_cast<float>(layer.tiles);
    for (int32_t pass = 0; pass < layer.passes; ++pass) {
        for (int32_t i = 0; i < layer.tiles; ++i) {
            for (int32_t j = 0; j < layer.tiles; ++j) {
                const FloatRect rect{static_cast<float>(i) * w, static_cast<float>(j) * h, w, h};
                // Both frames cover the same rectangle, so under additive blending they cross-fade
                // instead of jumping from one to the other.
                draws.push_back({frame, alpha(1.0f - phase), rect});
                draws.push_back({next, alpha(phase), rect});
            }
        }
    }
}

// DrawWater uses just the red, green and blue of this colour; the alpha comes from each planned
// draw.
Color CausticsTint(bool lava)
{
    return lava ? Color{255, 255, 0, 255} : Color{26, 56, 59, 255};
}

// The frames lie in a 4 by 4 sheet, row by row, and the result is in fractions of the image: frame
// 6 is column 2, row 1, so it starts at 0.5, 0.25.
FloatRect CausticsFrame(int32_t frame)
{
    return {static_cast<float>(frame % 4) * 0.25f, static_cast<float>(frame / 4) * 0.25f, 0.25f,
            0.25f};
}

} // namespace

std::vector<CausticsDraw> PlanCaustics(float waterTime, int32_t levelIndex, bool lava, float width,
                                       float height)
{
    const bool faint = levelIndex == kFaintCausticsLevel;
    std::vector<CausticsDraw> draws;
    // Water gets a 3 by 3 layer under a single large one, 20 draws in all. Lava has just the
    // second layer, 10 by 10 in two passes, which makes 400 draws, and ignores the fainter level.
    if (!lava) {
        AddLayer(draws, waterTime, {0.4f, faint ? 20 : 100, 3, 1}, width, height);
    }
    const CausticsLayer second =
        lava ? CausticsLayer{0.5f, 255, 10, 2} : CausticsLayer{0.5f, faint ? 75 : 100, 1, 1};
    AddLayer(draws, waterTime, second, width, height);
    return draws;
}

void Level::Draw(Renderer* renderer)
{
    const Transform2D saved = renderer->transform2D;
    const FloatPoint offset = CameraOffset();
    const Transform2D camera = Then(Translation(offset.x, offset.y), saved);
    renderer->transform2D = camera;
    if (waterImage) {
        DrawWater(*renderer);
    }
    DrawGround(*renderer);
    // The ground drawn above stays in place beneath this shifted copy, so the strip that the shift
    // uncovers still shows ground.
    if (quakeIntensity > 0.0f) {
        renderer->transform2D = Then(Translation(0.0f, QuakeShift()), camera);
        DrawGround(*renderer);
    }
    // The base screen brings in the camera for its own objects, so it must start from the caller's
    // transform, or the offset would count twice.
    renderer->transform2D = saved;
    GameScreen::Draw(renderer);
    renderer->transform2D = camera;
    DrawDemolitionCursor(*renderer);
    renderer->GetRenderTargetCache()->enabled = false;
    renderer->transform2D = saved;
}

// The water picture and its caustics into the target, then the target through
// the water surface. The target holds the whole virtual screen.
void Level::DrawWater(Renderer& renderer)
{
    renderer.SetRenderTarget(waterTarget);
    // The clear goes straight to the graphics layer, so the renderer's queued work is flushed
    // first to keep the order.
    renderer.Flush();
    grClearRenderTarget(waterTarget->renderTarget, Color::White.ToArgb());
    ResourceRef<Image> water;
    FloatRect source;
    waterImage->sprite->GetFrameImage(water, source);
    renderer.DrawImage(water, {0.0f, 0.0f, float(kVirtualWidth), float(kVirtualHeight)}, source,
                       Color::White);
    // Additive blending lets the caustics only brighten the water picture, and the two frames of a
    // layer add up.
    renderer.SetBlendState(&BlendState::Additive);
    const Color tint = CausticsTint(lavaMode);
    for (const CausticsDraw& draw : PlanCaustics(waterTime, levelIndex, lavaMode,
                                                 float(kVirtualWidth), float(kVirtualHeight))) {
        renderer.DrawImage(causticsImage, draw.rect, CausticsFrame(draw.frame),
                           Color{tint.r, tint.g, tint.b, draw.alpha});
    }
    // The queued caustics must go out while the additive state and the water target are still set;
    // only then are both put back, so that the surface is drawn to the normal target.
    renderer.Flush();
    renderer.SetBlendState(nullptr);
    renderer.SetRenderTarget(ResourceRef<Image>());
    waterSurface->Draw(&renderer, waterTarget);
}

// Steps drawn again over an earthquake: the shade, the ground, the margins.
void Level::DrawGround(Renderer& renderer)
{
    if (auto* shade = ObjectAs<ShadowMap>(weatherShade)) {
        shade->RenderMap(&renderer);
    }
    if (groundImage) {
        groundImage->Draw(&renderer, {0.0f, 0.0f}, Color::White);
    }
    // Despite its name, groundColumns is the number of tiles stacked down each margin; it must not
    // be 0.
    const float rowHeight = float(kVirtualHeight) / static_cast<float>(groundColumns);
    for (int32_t k = 0; k < groundTiles.Count(); ++k) {
        Animation& tile = *groundTiles.At(k);
        const FloatRect& placement = tile.sprite->bounds;
        // Tiles alternate between the margins, even ones left and odd ones right, and each pair
        // shares a row: tile 5 is on the right in row 2. The picture's own x is scaled like its
        // width, so it keeps its place within the widened tile.
        const float x = placement.x * kMarginScale +
                        (k % 2 == 0 ? -kWidescreenMaxOffset : float(kVirtualWidth));
        tile.DrawStretched(
            &renderer,
            {x, static_cast<float>(k / 2) * rowHeight, placement.width * kMarginScale, rowHeight},
            0.0f, {0.0f, 0.0f}, Color::White);
    }
}

void Level::DrawDemolitionCursor(Renderer& renderer)
{
    const auto* gui = ObjectAs<GUI>(hud);
    if (gui == nullptr || !gui->demolitionMode) {
        return;
    }
    const auto* target = ObjectAs<MapObject>(hovered);
    // A negative workProgress means no work has begun on the object. Once it reaches 0 the icon no
    // longer sticks to the object and follows the pointer instead.
    if (target != nullptr && target->demolishable && target->workProgress < 0.0f) {
        const ObjectEditor* type = target->typeDescriptor;
        // The hot spot is a fraction of the object's size: x 200, width 80 and HotSpotX 0.5 give
        // 240. Without a type the top left corner is used.
        const float left = type != nullptr ? target->x + target->w * type->HotSpotX : target->x;
        const float top = type != nullptr ? target->y + target->h * type->HotSpotY : target->y;
        // Centres the icon 2 points right of and 7 points above the hot spot: a 40-point square
        // icon starts 18 to the left and 27 above it.
        demolishIconOff->Draw(&renderer,
                              {left - (demolishIconOff->GetWidth() * 0.5f - 2.0f),
                               top - (demolishIconOff->GetHeight() * 0.5f + 7.0f)},
                              Color::White);
        return;
    }
    demolishIconOn->Draw(&renderer,
                         {gPointerPosition.x - demolishIconOn->GetWidth() * 0.5f,
                          gPointerPosition.y - demolishIconOn->GetHeight() * 0.5f},
                         Color::White);
}

} // namespace Game
