// STAND-IN until the menus and screens exist: the first screen shows the demo
// content (background, logo, comic, a walking settler, sunshine, a caption
// from the string table), and a click plays an effect and moves on to the
// start screen.
#pragma once

#include "framework/core/ResourceRef.h"
#include "screens/StandInScreen.h"

class KeyframeAnimation;
class ParticleEffect;
class SoundSample;
class SpriteAnimation;

namespace Game {

class SplashScreen : public StandInScreen {
public:
    SplashScreen();
    ~SplashScreen() override;

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void OnTouchDown(const FloatPoint& point, int32_t id) override;

private:
    void DrawSettler(Renderer& renderer) const;
    void DrawSunshine(Renderer& renderer);

    float m_time = 0.0f;
    EngineRef<SpriteAnimation> m_settler;
    EngineRef<KeyframeAnimation> m_comic;
    float m_comicTime = 0.0f;
    EngineRef<ParticleEffect> m_sunshine;
    EngineRef<SoundSample> m_click;
};

// The screen in the object table.
Handle NewSplashScreen();

} // namespace Game
