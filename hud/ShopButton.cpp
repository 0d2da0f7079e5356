/*
 * Draws one tile of the shop and filters its input by the enabled flag. Init loads the pictures
 * and takes the tile's size from one of them; the shop's own values, such as baseY, raised and
 * availableLevel, are read later by Update and the drawing. Draw splits into an unlocked look,
 * which blends between normal and selected by hoverFade, and a locked one with a lock and a line
 * of text. Both build their frame with FramePieces, whose order of pieces the unlocked look relies
 * on.
 */
#include "hud/ShopButton.h"

#include "flow/Level.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "gamedata/TextInfo.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

constexpr float kRaisedLift = 75.0f;
constexpr float kLockLift = 20.0f;
constexpr float kAvailabilityFromBottom = 30.0f;
constexpr float kDruidTextY = 410.0f;
constexpr int32_t kDruidTextInset = 40;
const Color kAvailabilityColour = {0xA9, 0xB1, 0xAD, 0xFF};

HandleOf<Animation> ShopPiece(const char* name)
{
    return NewAnimation(String("data\\images\\gui\\shop\\") + String(name));
}

// Whole points, floored but for fractions above a half.
FloatPoint Centred(float width, float height, const FloatRect& in)
{
    // The halved margin is cut to a whole number before the area's corner is added: 85 within 200
    // gives 57, not 57.5. The corner itself is not rounded, so the result is whole only if the
    // corner is. Text larger than the area gets a negative margin and sticks out on both sides.
    return {static_cast<float>(static_cast<int32_t>((in.width - width) / 2.0f) + in.x),
            static_cast<float>(static_cast<int32_t>((in.height - height) / 2.0f) + in.y)};
}

} // namespace

ShopButton::ShopButton()
{
    Init();
}

void ShopButton::Init()
{
    cornerInactive = ShopPiece("item_corner_inactive");
    backgroundInactive = ShopPiece("item_background_inactive");
    lockImage = ShopPiece("item_lock");
    cornerNormal = ShopPiece("item_corner_normal");
    backgroundNormal = ShopPiece("item_background_normal");
    cornerSelected = ShopPiece("item_corner_selected");
    backgroundSelected = ShopPiece("item_background_selected");
    frameSelected = ShopPiece("item_frame_selected");
    druidTextBack = ShopPiece("druid_text_back");
    // The frame picture must be loaded by now. DrawUnlocked draws it unstretched at the tile's
    // corner, so the tile takes exactly its size.
    w = tileWidth = frameSelected->GetWidth();
    h = tileHeight = frameSelected->GetHeight();
    raised = false;
}

int32_t ShopButton::EffectiveLevel(int32_t level)
{
    // Level 40 stays 40, 41 becomes 10 and 44 becomes 40, so a bonus level does not unlock more
    // than the main levels do.
    return level <= 40 ? level : (level - 40) * 10;
}

void ShopButton::OnTouchUp(const FloatPoint& point, int32_t id)
{
    // A disabled tile swallows the event here, so the base class does not see the click.
    if (enabled) {
        Button::OnTouchUp(point, id);
    }
}

void ShopButton::OnMouseMove(const FloatPoint& point)
{
    if (enabled) {
        Control::OnMouseMove(point);
    }
}

void ShopButton::OnMouseEnter()
{
    if (enabled) {
        Button::OnMouseEnter();
    }
}

void ShopButton::OnMouseLeave()
{
    if (enabled) {
        Button::OnMouseLeave();
    }
}

void ShopButton::Update(float dt)
{
    Button::Update(dt);
    for (const Handle& item : textObjects) {
        // Entries that are not TextInfo are passed over, here and in DrawUnlocked.
        if (auto* info = ObjectAs<TextInfo>(item)) {
            info->UpdateFades(dt);
        }
    }
    if (raised && enabled) {
        // Computed from baseY rather than from y, so repeated updates do not push the tile higher:
        // a baseY of 300 gives 225 each time. baseY has to be set before the tile is raised.
        y = baseY - kRaisedLift;
    }
}

std::array<FramePiece, 9> ShopButton::FramePieces(Animation* corner, Animation* background) const
{
    const float cw = corner->GetWidth();
    const float ch = corner->GetHeight();
    const float bw = background->GetWidth();
    const float bh = background->GetHeight();
    const float W = tileWidth;
    const float H = tileHeight;
    const FloatPoint centre{0.5f, 0.5f};
    const auto piece = [centre](Animation* image, const FloatRect& area, float angle) {
        // Each piece turns about its own centre, so a turned corner covers its area exactly only
        // if the picture is square.
        return FramePiece{image, SnappedRect(area), angle, centre};
    };
    // The middle comes first and must stay there, because DrawUnlocked leaves it out by skipping
    // one element. The corner picture is drawn for the top right and turned for the other three. A
    // tile of 200 by 260 with corners of 20 by 20 has a middle of 160 by 220.
    return {{
        piece(background, {x + cw, y + ch, W - 2.0f * cw, H - 2.0f * ch}, 0.0f),
        piece(corner, {x, y, cw, ch}, -Math::HalfPi),
        piece(corner, {x + W - cw, y, cw, ch}, 0.0f),
        piece(corner, {x, y + H - ch, cw, ch}, Math::Pi),
        piece(corner, {x + W - cw, y + H - ch, cw, ch}, Math::HalfPi),
        piece(background, {x + cw, y, W - 2.0f * cw, bh}, 0.0f),
        piece(background, {x + cw, y + H - bh, W - 2.0f * cw, bh}, 0.0f),
        piece(background, {x + W - bw, y + ch, bw, H - 2.0f * ch}, 0.0f),
        piece(background, {x, y + ch, bw, H - 2.0f * ch}, 0.0f),
    }};
}

void ShopButton::Draw(Renderer* renderer)
{
    if (enabled) {
        DrawUnlocked(renderer);
    } else {
        DrawLocked(renderer);
    }
}

void ShopButton::DrawUnlocked(Renderer* renderer)
{
    const std::array<FramePiece, 9> normal =
        FramePieces(cornerNormal.Get(), backgroundNormal.Get());
    // Fades out as the selected look fades in: at hoverFade 0.25 the normal frame has alpha 0.75
    // and the selected one 0.25.
    DrawFramePieces(renderer, normal.data(), 9, WhiteAlpha(1.0f - hoverFade));
    if (isHovered || hoverFade > 0.0f) {
        frameSelected->Draw(renderer, {x, y}, WhiteAlpha(hoverFade));
        std::array<FramePiece, 9> selected =
            FramePieces(cornerSelected.Get(), backgroundSelected.Get());
        // Starts at the second piece and draws eight, so the selected background does not cover
        // the middle of the frame picture drawn just before.
        DrawFramePieces(renderer, selected.data() + 1, 8, WhiteAlpha(hoverFade));
    }
    if (caption.Length() > 0) {
        const Handle line = NewFormattedText(caption, MainFont(), -1, false);
        const auto& laidOut = *ObjectAs<FormattedText>(line);
        renderer->DrawFormattedText(line,
                                    Centred(static_cast<float>(laidOut.width),
                                            static_cast<float>(laidOut.height), {x, y, w, h}),
                                    Color::Black);
    }
    for (const Handle& item : textObjects) {
        if (const auto* info = ObjectAs<TextInfo>(item)) {
            // Positions are passed relative to the tile's corner, so the texts move along when the
            // tile is raised.
            info->DrawText(renderer, {x, y});
        }
    }
    if (raised) {
        DrawDruidText(renderer);
    }
}

void ShopButton::DrawDruidText(Renderer* renderer)
{
    const float backW = druidTextBack->GetWidth();
    const float backH = druidTextBack->GetHeight();
    // Only x follows the tile. The y is a fixed position, so the panel stays where it is when the
    // tile moves up.
    const FloatRect back{x + static_cast<float>(static_cast<int32_t>((w - backW) / 2.0f)),
                         kDruidTextY, backW, backH};
    druidTextBack->Draw(renderer, {back.x, back.y}, Color::White);
    // The inset narrows the lines by 40 in all: a panel 300 wide gives text of at most 260, which
    // leaves 20 on each side once it is centred.
    const Handle text = NewFormattedText(LocalText("shop druid hut info"), MainFont(),
                                         static_cast<int32_t>(backW) - kDruidTextInset, false);
    const auto& laidOut = *ObjectAs<FormattedText>(text);
    renderer->DrawFormattedText(
        text, Centred(static_cast<float>(laidOut.width), static_cast<float>(laidOut.height), back),
        Color::Black);
}

WString ShopButton::AvailabilityText() const
{
    const Level* level = Level::Current();
    // Without a current level the count is 0, so a tile with a positive availableLevel names that
    // level.
    const int32_t reached = EffectiveLevel(level != nullptr ? level->levelNumber : 0);
    // On level 41 the count is 10, so a tile that opens at 12 names its level. A tile that is
    // disabled although its level is reached gets the other text.
    if (reached < availableLevel) {
        return LocalText("shop available info") + WString(u" ") + WString::FromInt(availableLevel) +
               WString(u" ") + LocalText("shop available level");
    }
    return LocalText("shop not available now info");
}

void ShopButton::DrawLocked(Renderer* renderer)
{
    const std::array<FramePiece, 9> inactive =
        FramePieces(cornerInactive.Get(), backgroundInactive.Get());
    // The locked look ignores hoverFade and is drawn at full strength.
    DrawFramePieces(renderer, inactive.data(), 9, Color::White);
    const float lockW = lockImage->GetWidth();
    const float lockH = lockImage->GetHeight();
    lockImage->Draw(
        renderer,
        {Snap((tileWidth - lockW) / 2.0f + x), Snap((tileHeight - lockH) / 2.0f + y - kLockLift)},
        Color::White);
    const Handle line = NewFormattedText(AvailabilityText(),
                                         FontNamed("Data\\Fonts\\condara18bold.font"), -1, false);
    const auto& laidOut = *ObjectAs<FormattedText>(line);
    // The line is centred across the tile and placed from the bottom edge: on a tile 260 high it
    // is drawn 230 below the tile's top.
    renderer->DrawFormattedText(line,
                                {Snap(x + (tileWidth - static_cast<float>(laidOut.width)) / 2.0f),
                                 Snap(y + tileHeight - kAvailabilityFromBottom)},
                                kAvailabilityColour);
}

} // namespace Game
