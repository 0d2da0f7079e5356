// STAND-IN until the menus and screens exist.
#include "screens/SplashScreen.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/anim/KeyframeAnimation.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/ParticleEffect.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "particlekit/include/PyroParticles.h"

#include <cmath>

namespace Game {

namespace {

constexpr float kSettlerSpeed = 70.0f; // points per second
constexpr float kSettlerFrameRate = 10.0f;
constexpr float kSettlerY = 640.0f;
constexpr FloatPoint kComicCentre{512.0f, 350.0f};
constexpr FloatPoint kSunshine{790.0f, 170.0f};
// The comic rests this long after its end before it starts again.
constexpr float kComicPause = 2.0f;
constexpr int32_t kCaptionY = 716;

} // namespace

SplashScreen::SplashScreen()
    : StandInScreen(gGame->stringsInfo.GetString(String("splash_caption")), ScreenCode::Start),
      m_settler(Resources::GetSpriteAnimation(String("data\\images\\units\\settler\\walk"))),
      m_comic(Resources::GetKeyframeAnimation(String("data\\comics\\intro.anm2"))),
      m_sunshine(Resources::GetParticleEffect(String("data\\particles\\sunshine2.pyro"))),
      m_click(Resources::GetSound(String("button_click")))
{
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::Update(float dt)
{
    StandInScreen::Update(dt);
    m_time += dt;
    if (m_sunshine) {
        m_sunshine->x = kSunshine.x;
        m_sunshine->y = kSunshine.y;
        m_sunshine->Update(m_time, m_time);
    }
    m_comicTime += dt;
    if (m_comic && m_comicTime > m_comic->duration + kComicPause) {
        m_comicTime = 0.0f;
    }
}

void SplashScreen::Draw(Renderer* renderer)
{
    DrawBackground(*renderer);
    GameScreen::Draw(renderer);
    DrawSunshine(*renderer);
    DrawLogo(*renderer);
    if (m_comic) {
        m_comic->Draw(*renderer, m_comicTime, kComicCentre, -1);
    }
    DrawSettler(*renderer);
    DrawCaption(*renderer, kCaptionY);
}

void SplashScreen::OnTouchDown(const FloatPoint& point, int32_t id)
{
    if (m_click) {
        m_click->PlayAt(point, false);
    }
    StandInScreen::OnTouchDown(point, id);
}

void SplashScreen::DrawSettler(Renderer& renderer) const
{
    if (!m_settler || m_settler->FrameCount() == 0) {
        return;
    }
    // Walks across the screen and comes back in from the left edge.
    const float track = 1024.0f + 160.0f;
    const float x = std::fmod(m_time * kSettlerSpeed, track) - 80.0f;
    const int32_t frame = int32_t(m_time * kSettlerFrameRate) % m_settler->FrameCount();
    m_settler->Draw(renderer, frame, {x, kSettlerY}, false, false, Color::White);
}

void SplashScreen::DrawSunshine(Renderer& renderer)
{
    if (!m_sunshine || !m_sunshine->instance) {
        return;
    }
    renderer.Flush();
    m_sunshine->instance->Render();
}

Handle NewSplashScreen()
{
    return New<SplashScreen>();
}

} // namespace Game
