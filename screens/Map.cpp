// STAND-IN until the chapter map is built.
#include "screens/Map.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/media/Font.h"
#include "framework/media/Resources.h"
#include "framework/render/Renderer.h"

namespace Game {

namespace {

constexpr float kMapCaptionsY = 480.0f;
constexpr float kMapCaptionSpacing = 160.0f;

} // namespace

Map::Map() : StandInScreen(WString(u"Chapter map"), ScreenCode::ChapterComic)
{
    const ResourceRef<Font> font(Resources::GetFont(String("Data\\Fonts\\font.font")));
    for (int32_t level = 1; level <= gGame->levelsInfo.Count(); ++level) {
        const WString caption = WString(u"Level ") + WString::FromInt(level);
        m_levelCaptions.Add(HandleOf<FormattedText>(NewFormattedText(caption, font, -1, false)));
        m_levelCaptions.At(level - 1)->shadow = true;
    }
}

FloatPoint Map::CaptionPlace(int32_t index) const
{
    const float row = kMapCaptionSpacing * static_cast<float>(m_levelCaptions.Count() - 1);
    return {512.0f - row / 2.0f + kMapCaptionSpacing * static_cast<float>(index) -
                static_cast<float>(m_levelCaptions.At(index)->width) / 2.0f,
            kMapCaptionsY};
}

void Map::Draw(Renderer* renderer)
{
    StandInScreen::Draw(renderer);
    for (int32_t i = 0; i < m_levelCaptions.Count(); ++i) {
        const FloatPoint at = CaptionPlace(i);
        renderer->DrawText(m_levelCaptions.At(i), static_cast<int32_t>(at.x),
                           static_cast<int32_t>(at.y), Color::White);
    }
}

int32_t Map::LevelAt(const FloatPoint& point) const
{
    for (int32_t i = 0; i < m_levelCaptions.Count(); ++i) {
        const FloatPoint at = CaptionPlace(i);
        const FormattedText& caption = *m_levelCaptions.At(i);
        if (point.x >= at.x && point.x < at.x + static_cast<float>(caption.width) &&
            point.y >= at.y && point.y < at.y + static_cast<float>(caption.height)) {
            return i + 1;
        }
    }
    return 0;
}

void Map::OnTouchDown(const FloatPoint& point, int32_t id)
{
    const int32_t level = LevelAt(point);
    nextCode = level > 1 ? level : ScreenCode::ChapterComic;
    StandInScreen::OnTouchDown(point, id);
}

} // namespace Game
