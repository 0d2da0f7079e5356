/*
 * Shows one fading print on the ground of the current level. The constructor turns a signed kind
 * into an image and adds the print to the level, Update lowers the opacity until it takes the
 * print out again, and Draw turns that opacity into alpha. Human::LeaveFootPrints drops the handle
 * it gets from New, so a print has to join and leave the level by itself.
 */
#include "units/people/FootPrint.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/ScreenTransforms.h"
#include "framework/core/New.h"
#include "framework/core/String.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Game {

namespace {

constexpr float kFootPrintScale = 0.85f;
constexpr float kFootPrintFadeRate = 0.25f;
constexpr float kFootPrintAlpha = 0.8f;

// Image folders by direction magnitude 1 to 8; the west half mirrors the east.
struct FootPrintImage {
    const char* facing;
    bool mirrored;
};

constexpr std::array<FootPrintImage, 8> kFootPrintImages = {{
    {"n", false},
    {"ne", false},
    {"e", false},
    {"se", false},
    {"s", false},
    {"se", true},
    {"e", true},
    {"ne", true},
}};

// The size picks the facing and the sign picks the numbered folder: -6 gives index 5, so "se"
// mirrored, from se\002. Zero and sizes above 8 fail the bounds check of at().
HandleOf<Animation> FootPrintSprite(int32_t kind)
{
    const FootPrintImage& image = kFootPrintImages.at(static_cast<size_t>(std::abs(kind) - 1));
    const String path = String("data\\images\\particles\\footprints\\") + String(image.facing) +
                        String(kind > 0 ? "\\008" : "\\002");
    HandleOf<Animation> sprite = New<Animation>();
    sprite->Load(path, image.mirrored);
    return sprite;
}

} // namespace

FootPrint::FootPrint(int32_t kind, const FloatPoint& position, const FloatPoint& pivot)
    : sprite(FootPrintSprite(kind)), pivot(pivot)
{
    x = position.x;
    y = position.y;
    layer = -1;
    if (gGame != nullptr && gGame->currentLevel) {
        GameScreen::Add(gGame->currentLevel, Handle(ownIndex));
    }
}

void FootPrint::Update(float dt)
{
    // The clamp ends on exactly 0, which the equality test below relies on.
    opacity = std::clamp(opacity - kFootPrintFadeRate * dt, 0.0f, 1.0f);
    if (opacity == 0.0f && gGame->currentLevel) {
        GameScreen::Remove(gGame->currentLevel, Handle(ownIndex));
    }
}

void FootPrint::Draw(Renderer* renderer)
{
    const Transform2D kept = renderer->transform2D;
    const Transform2D shrink =
        Transform2D::AboutPivot(Transform2D::Scale(kFootPrintScale), {x + pivot.x, y + pivot.y});
    renderer->transform2D = Then(shrink, kept);
    Color colour = Color::White;
    // Full opacity gives 0.8 * 255 = 204, half gives 102.
    colour.a = static_cast<uint8_t>(opacity * kFootPrintAlpha * 255.0f);
    sprite->Draw(renderer, {x, y}, colour);
    renderer->transform2D = kept;
}

} // namespace Game
