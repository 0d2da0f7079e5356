// STAND-IN until the menus and screens are built.
#include "screens/StandInScreen.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/media/Font.h"
#include "framework/media/Resources.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"

#include <algorithm>

namespace Game {

namespace {

// Fill divides by this: a step of 0.5 s adds 0.1 to the bar.
constexpr float kLoadingSeconds = 5.0f;
constexpr int32_t kStandInCaptionY = 360;

} // namespace

// The pictures are fetched here and held as members, so Draw does no loading.
StandInScreen::StandInScreen(const WString& caption, int32_t nextCode)
    : nextCode(nextCode),
      m_background(Resources::GetImage(String("data\\images\\startscreen\\startscreen_00.png"))),
      m_logo(Resources::GetImage(String("data\\images\\gui\\logo\\logo_00.png")))
{
    // The font is needed only to build the caption, which Draw then reuses each frame.
    const ResourceRef<Font> font(Resources::GetFont(String("Data\\Fonts\\font.font")));
    m_caption = HandleOf<FormattedText>(NewFormattedText(caption, font, -1, false));
    m_caption->shadow = true;
}

// Defined here, where Image is a complete type; the header only declares it.
StandInScreen::~StandInScreen() = default;

void StandInScreen::Draw(Renderer* renderer)
{
    // Drawn from back to front: the background must come before the screen's own objects, and the
    // logo and caption lie over both.
    DrawBackground(*renderer);
    GameScreen::Draw(renderer);
    DrawLogo(*renderer);
    DrawCaption(*renderer, kStandInCaptionY);
}

void StandInScreen::OnTouchDown(const FloatPoint& point, int32_t id)
{
    GameScreen::OnTouchDown(point, id);
    // A derived screen can override ReadyToLeave to ignore clicks until it has finished.
    if (ReadyToLeave()) {
        gGame->RequestScreen(nextCode);
    }
}

float StandInScreen::Fill(float progress, float dt)
{
    // Only the upper end is limited: 0.95 plus 0.1 gives 1, not 1.05.
    return std::min(progress + dt / kLoadingSeconds, 1.0f);
}

// Texture coordinates are shares of a 2048 by 1024 picture, here columns 171 to 1195 and rows 0 to
// 768.
void StandInScreen::DrawBackground(Renderer& renderer) const
{
    // The title screen's valley, whose 1024 middle points fill the screen.
    renderer.DrawSprite(ResourceRef<Image>(m_background), {0.0f, 0.0f, 1024.0f, 768.0f},
                        {171.0f / 2048.0f, 0.0f, 1024.0f / 2048.0f, 768.0f / 1024.0f},
                        Color::White);
}

void StandInScreen::DrawLogo(Renderer& renderer) const
{
    // Centred across the 1024 width: 256 + 512 / 2 = 512.
    renderer.DrawSprite(ResourceRef<Image>(m_logo), {256.0f, 0.0f, 512.0f, 256.0f},
                        {0.0f, 0.0f, 1.0f, 1.0f}, Color::White);
}

void StandInScreen::DrawCaption(Renderer& renderer, int32_t y) const
{
    // A caption 300 wide starts at (1024 - 300) / 2 = 362.
    renderer.DrawText(m_caption, (1024 - m_caption->width) / 2, y, Color::White);
}

} // namespace Game
