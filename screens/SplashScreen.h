// STAND-IN until the menus and screens exist: the first screen shows the demo
// content (background, logo, comic, a walking settler, sunshine, a caption)
// with its caption from the string table, and a click plays an effect.
#pragma once

#include "flow/GameScreen.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "gui/FormattedText.h"

class Font;
class Image;
class KeyframeAnimation;
class ParticleEffect;
class SoundSample;
class SpriteAnimation;

namespace Game {

class SplashScreen : public GameScreen {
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
    EngineRef<Image> m_background;
    EngineRef<Image> m_logo;
    EngineRef<SpriteAnimation> m_settler;
    EngineRef<KeyframeAnimation> m_comic;
    float m_comicTime = 0.0f;
    EngineRef<ParticleEffect> m_sunshine;
    EngineRef<SoundSample> m_click;
    HandleOf<FormattedText> m_caption;
};

// The screen in the object table.
Handle NewSplashScreen();

} // namespace Game
