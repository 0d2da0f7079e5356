/*
 * Draws a comic's picture and its additive light on the main menu, and requests the comic's screen
 * on a click. Update has two paths: while appearing is set, picture and light fade in together and
 * then hold; afterwards the light follows the pointer. Nothing here sets appearing to true, so
 * whoever wants the first-time fade sets it after construction.
 */
#include "screens/MenuComicsObject.h"

#include "descriptors/ObjectEditor.h"
#include "engine/graphics/BlendState.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "framework/render/Widescreen.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kComicsAppearRate = 0.25f;
constexpr float kComicsHoverRate = 4.0f;
constexpr float kComicsHoldSeconds = 2.0f;
constexpr FloatPoint kComicsPicturePlace{-kWidescreenMaxOffset, 0.0f};

float StepComicsLevel(float value, float change)
{
    return std::clamp(value + change, 0.0f, 1.0f);
}

} // namespace

MenuComicsObject::MenuComicsObject(int32_t index, bool shown)
{
    Init(index, shown);
}

void MenuComicsObject::Init(int32_t index, bool shown)
{
    // Index counts from 0 and the folders from 1: index 2 uses number 3 and the screen code
    // MenuComic + 2.
    const String number = String::FromInt(index + 1, 2);
    m_kind = ObjectEditor::GetOrCreate(String("Objects\\MainMenu\\") + number + String("_comics"));
    const String folder = String("data\\images\\mainmenu\\") + number + String("_comics\\");
    image = NewAnimation(folder + String("image"));
    light = NewAnimation(folder + String("light"));
    screenCode = ScreenCode::MenuComic + index;
    unlocked = shown;
    appearing = false;
    hold = kComicsHoldSeconds;
    pulse = 0.0f;
    lightLevel = 0.0f;
    imageAlpha = shown ? 1.0f : 0.0f;
    acceptsTouch = true;
    hoverHighlight = true;
    layer = 1;
    UpdateBounds();
}

void MenuComicsObject::OnTouchDown(const FloatPoint&, int32_t)
{
    if (unlocked && !appearing) {
        gGame->RequestScreen(screenCode);
    }
}

void MenuComicsObject::OnMouseEnter()
{
    isHovered = true;
}

void MenuComicsObject::OnMouseLeave()
{
    isHovered = false;
}

void MenuComicsObject::Update(float dt)
{
    if (appearing) {
        UpdateAppearing(dt);
    } else if (unlocked) {
        // Pulse falls from wherever the appearance left it, at 1 per second, while the light goes
        // fully on or off in a quarter of a second.
        pulse = StepComicsLevel(pulse, -dt);
        lightLevel =
            StepComicsLevel(lightLevel, isHovered ? kComicsHoverRate * dt : -kComicsHoverRate * dt);
    }
}

void MenuComicsObject::UpdateAppearing(float dt)
{
    // At a rate of 0.25 the fade from 0 takes 4 seconds; with the 2 seconds of hold, clicks work
    // after about 6.
    const float step = dt * kComicsAppearRate;
    pulse = StepComicsLevel(pulse, step);
    imageAlpha = StepComicsLevel(imageAlpha, step);
    lightLevel = StepComicsLevel(lightLevel, step);
    if (imageAlpha >= 1.0f) {
        hold -= dt;
        appearing = hold > 0.0f;
    }
}

void MenuComicsObject::UpdateBounds()
{
    // The picture is drawn shifted left by the widescreen offset, so the touch rectangle moves
    // with it. Needs m_kind to be set.
    x = m_kind->TouchX + kComicsPicturePlace.x;
    y = m_kind->TouchY;
    w = m_kind->TouchWidth;
    h = m_kind->TouchHeight;
}

void MenuComicsObject::Draw(Renderer* renderer)
{
    if (light->sprite) {
        const BlendState* before = renderer->GetBlendState();
        renderer->SetBlendState(&BlendState::Additive);
        // Pulse from 0 to 1 gives an opacity of 0.2 to 0.4, scaled by lightLevel.
        light->Draw(renderer, kComicsPicturePlace, WhiteAlpha((pulse * 0.2f + 0.2f) * lightLevel));
        renderer->SetBlendState(before);
    }
    image->Draw(renderer, kComicsPicturePlace, WhiteAlpha(imageAlpha));
}

} // namespace Game
