/*
 * Plays a list of logo pictures one after the other and then asks for the start screen. Update
 * drives fade and hold through the phases of the first logo; DropFirstLogo then removes it and
 * loads the next. Draw shows the current picture at the brightness that fade gives.
 */
#include "screens/SplashScreen.h"

#include "engine/files/cFileManager.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Image.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "framework/render/Widescreen.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

namespace {

constexpr const char* kSplashLogoFiles[] = {"data\\logo\\dunmeli.jpg", "data\\logo\\publisher.jpg"};
constexpr float kSplashHoldSeconds = 3.0f;

} // namespace

SplashScreen::SplashScreen()
{
    Init();
}

void SplashScreen::Init()
{
    hold = 0.0f;
    fade = 0.0f;
    for (const char* file : kSplashLogoFiles) {
        // A logo whose file is missing is left out, so it takes up no time on the screen.
        if (FileExists(file)) {
            logos.Add(String(file));
        }
    }
    ShowFirstLogo();
}

void SplashScreen::ShowFirstLogo()
{
    // With the list empty the reference is empty too; Draw tests the list before it reads the
    // picture's size.
    shown = logos.Count() > 0 ? ResourceRef<Image>(Resources::GetImage(logos.At(0)))
                              : ResourceRef<Image>();
}

void SplashScreen::Update(float dt)
{
    GameScreen::Update(dt);
    // One phase a step, chosen on the values as they stood: a logo rests a
    // step at each turn of its fades.
    if (logos.Count() == 0) {
        gGame->RequestScreen(ScreenCode::Start);
    }
    // Hold tells the two fades apart: it is zero while fading in and full while fading out. With
    // steps of 0.5 s a logo takes two steps in, six at rest, two out and one to be dropped.
    if (fade < 1.0f && hold == 0.0f) {
        fade = std::clamp(fade + dt, 0.0f, 1.0f);
    } else if (fade > 0.0f && hold >= kSplashHoldSeconds) {
        fade = std::clamp(fade - dt, 0.0f, 1.0f);
    } else if (fade != 0.0f) {
        hold += dt;
    } else {
        hold = 0.0f;
        DropFirstLogo();
    }
}

void SplashScreen::DropFirstLogo()
{
    if (logos.Count() > 0) {
        logos.RemoveAt(0);
    }
    ShowFirstLogo();
}

void SplashScreen::Draw(Renderer* renderer)
{
    GameScreen::Draw(renderer);
    if (logos.Count() == 0) {
        return;
    }
    const ResourceRef<Image>& logo = shown;
    const FloatRect target{-kWidescreenMaxOffset, 0.0f, float(logo->width), float(logo->height)};
    // The square root keeps the logo bright through most of both fades.
    renderer->DrawSprite(logo, target, {0.0f, 0.0f, 1.0f, 1.0f}, WhiteAlpha(Math::Sqrt(fade)));
}

} // namespace Game
