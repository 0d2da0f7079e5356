#include "gui/Dialog.h"

#include "engine/graphics/BlendState.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "framework/render/Transform2D.h"
#include "gui/Button.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int kOpenCurve = 22;
constexpr int kCloseCurve = 24;
// The widest virtual screen, which the dimming covers.
constexpr FloatRect kDimmedArea{-171.0f, 0.0f, 1366.0f, 768.0f};

struct Size {
    float w;
    float h;
};

Size SizeOf(const HandleOf<Animation>& piece)
{
    return {piece->GetWidth(), piece->GetHeight()};
}

GameScreen* CurrentScreen()
{
    return ObjectAs<GameScreen>(gGame->currentScreen);
}

} // namespace

Dialog::Dialog()
{
    Init();
}

void Dialog::Init()
{
    const char* folder = "data\\images\\gui\\dialog_window\\";
    const auto load = [folder](const char* name) {
        return NewAnimation(String(folder) + String(name));
    };
    shadowCorner = load("dialog_background_shadow_corner");
    shadow = load("dialog_background_shadow");
    background = load("dialog_background");
    cornerTop = load("dialog_corner_top");
    cornerBot = load("dialog_corner_bot");
    borderTop = load("dialog_border_top");
    borderBot = load("dialog_border_bot");
    sideTop = load("dialog_side_top");
    sideBot = load("dialog_side_bot");
    sideWeave = load("dialog_side_weave");
    cornerLight = load("dialog_corner_light");
    borderLight = load("dialog_border_light");
    x = 0.0f;
    y = 0.0f;
    w = std::max(1024.0f, 2.0f * cornerTop->GetWidth() + borderTop->GetWidth());
    h = std::max(768.0f, cornerTop->GetHeight() + cornerBot->GetHeight() + sideWeave->GetHeight());
    acceptsTouch = false;
    takesFocus = true;
    shown = false;
    layer = 600;
    fade = 0.0f;
    lightAlpha = 1.0f;
}

void Dialog::Show()
{
    if (shown) {
        return;
    }
    shown = true;
    acceptsTouch = true;
    if (!modal) {
        return;
    }
    CurrentScreen()->modalStack.Add(Handle(ownIndex));
    gGame->focus = Handle(ownIndex);
    SetChildButtonsClickable(true);
}

void Dialog::Hide()
{
    if (!shown) {
        return;
    }
    shown = false;
    acceptsTouch = false;
    if (!modal) {
        return;
    }
    Array<Handle>& stack = CurrentScreen()->modalStack;
    if (const int32_t index = stack.IndexOf(Handle(ownIndex)); index >= 0) {
        stack.RemoveAt(index);
    }
    gGame->focus = stack.Count() > 0 ? stack.At(stack.Count() - 1) : Handle();
    SetChildButtonsClickable(false);
}

void Dialog::SetChildButtonsClickable(bool clickable)
{
    for (int32_t i = 0; i < children.items.Count(); ++i) {
        if (auto* button = ObjectAs<Button>(children.items.At(i))) {
            button->clickEnabled = clickable;
        }
    }
}

void Dialog::DrawBackground(Renderer*) {}

void Dialog::DrawOverlay(Renderer*) {}

void Dialog::Update(float dt)
{
    Control::Update(dt);
    fade = StepFade(fade, shown, 3.0f, dt);
}

void Dialog::ApplyScale(Renderer* renderer) const
{
    const float scale = EaseCurves[shown ? kOpenCurve : kCloseCurve].Evaluate(fade);
    Transform2D transform =
        Transform2D::AboutPivot(Transform2D::Scale(scale), {x + w / 2, y + h / 2});
    transform.Multiply(renderer->transform2D);
    renderer->transform2D = transform;
}

void Dialog::Draw(Renderer* renderer)
{
    if (fade == 0.0f) {
        return;
    }
    if (modal) {
        renderer->DrawImageAt(ResourceRef<Image>(), kDimmedArea,
                              Color::Black.WithAlpha(fade * 0.5f));
    }
    const Color savedTint = renderer->tint;
    const Transform2D savedTransform = renderer->transform2D;
    renderer->tint.MultiplyBy(WhiteAlpha(EasedAlpha(fade)));
    ApplyScale(renderer);

    renderer->SetBlendState(&BlendState::Additive);
    const std::array<FramePiece, 8> glow = GlowPieces();
    DrawFramePieces(renderer, glow.data(), 8, WhiteAlpha(lightAlpha));
    renderer->SetBlendState(nullptr);
    const std::array<FramePiece, 9> shadowPieces = ShadowPieces();
    DrawFramePieces(renderer, shadowPieces.data(), 9, Color::White);
    const std::array<FramePiece, 12> frame = FrameEdgePieces();
    DrawFramePieces(renderer, frame.data(), 12, Color::White);

    DrawBackground(renderer);
    Control::Draw(renderer);
    DrawOverlay(renderer);
    renderer->transform2D = savedTransform;
    renderer->tint = savedTint;
}

std::array<FramePiece, 8> Dialog::GlowPieces() const
{
    const Size corner = SizeOf(cornerLight);
    const float border = borderLight->GetHeight();
    const float hw = Snap(corner.w / 2);
    const float hh = Snap(corner.h / 2);
    Animation* c = cornerLight.Get();
    Animation* b = borderLight.Get();
    const FloatPoint bottomLeft{0.0f, 1.0f};
    const FloatPoint topLeft{0.0f, 0.0f};
    return {{
        {c, {x + hw, y - hh, corner.w, corner.h}, -Math::HalfPi, bottomLeft},
        {c, {x + hw, y + h - hh - corner.h, corner.w, corner.h}, Math::Pi, bottomLeft},
        {c, {x + w - hw, y - hh, corner.w, corner.h}, 0.0f, bottomLeft},
        {c, {x + w - hw, y + h - hh - corner.h, corner.w, corner.h}, Math::HalfPi, bottomLeft},
        {b, {x + hw, y - hh, w - corner.w, border}, 0.0f, topLeft},
        {b, {x + w - hw, y + h + hh, w - corner.w, border}, Math::Pi, topLeft},
        {b, {x + w + hw, y + hh + 1, h - corner.h, border}, Math::HalfPi, topLeft},
        {b, {x - hw, y + h - hh, h - corner.h, border}, -Math::HalfPi, topLeft},
    }};
}

std::array<FramePiece, 9> Dialog::ShadowPieces() const
{
    const Size corner = SizeOf(shadowCorner);
    const float strip = shadow->GetHeight();
    const float across = w - 2 * (corner.w + 2);
    const float down = h - 2 * (corner.h + 2);
    Animation* c = shadowCorner.Get();
    Animation* s = shadow.Get();
    const FloatPoint centre{0.5f, 0.5f};
    const FloatPoint topLeft{0.0f, 0.0f};
    const float right = x + w - corner.w - 2;
    const float bottom = y + h - corner.h - 2;
    return {{
        {c, SnappedRect({x + 2, y + 2, corner.w, corner.h}), -Math::HalfPi, centre},
        {c, SnappedRect({right, y + 2, corner.w, corner.h}), 0.0f, centre},
        {c, SnappedRect({right, bottom, corner.w, corner.h}), Math::HalfPi, centre},
        {c, SnappedRect({x + 2, bottom, corner.w, corner.h}), Math::Pi, centre},
        {s, SnappedRect({x + corner.w + 2, y + 2, across, strip}), 0.0f, centre},
        {s, SnappedRect({x + w - 2, y + corner.h + 2, down, strip}), Math::HalfPi, topLeft},
        {s, SnappedRect({x + corner.w + 2, bottom, across, strip}), Math::Pi, centre},
        {s, SnappedRect({x + 2, bottom, down, strip}), -Math::HalfPi, topLeft},
        {background.Get(), SnappedRect({x + corner.w + 2, y + corner.h + 2, across, down}), 0.0f,
         topLeft},
    }};
}

std::array<FramePiece, 12> Dialog::FrameEdgePieces() const
{
    const Size top = SizeOf(cornerTop);
    const Size bot = SizeOf(cornerBot);
    const Size weave = SizeOf(sideWeave);
    const float side = (h - top.h - bot.h - weave.h) / 2;
    const float weaveY = y + (h - weave.h) / 2;
    const float lowerY = y + bot.h + weave.h + side;
    const float topWidth = sideTop->GetWidth();
    const float botWidth = sideBot->GetWidth();
    const auto plain = [](Animation* piece, float px, float py, bool mirrored) {
        return FramePiece{piece, SnappedRect({px, py, 0.0f, 0.0f}), 0.0f, {}, false, mirrored};
    };
    const auto stretched = [](Animation* piece, const FloatRect& rect, bool mirrored) {
        return FramePiece{piece, SnappedRect(rect), 0.0f, {}, true, mirrored};
    };
    return {{
        plain(cornerTop.Get(), x, y, false),
        plain(cornerTop.Get(), x + w - top.w, y, true),
        plain(cornerBot.Get(), x, y + h - bot.h, false),
        plain(cornerBot.Get(), x + w - bot.w, y + h - bot.h, true),
        stretched(borderTop.Get(), {x + top.w, y, w - 2 * top.w, borderTop->GetHeight()}, false),
        stretched(borderBot.Get(),
                  {x + bot.w, y + h - bot.h + 4, w - 2 * bot.w, borderBot->GetHeight()}, false),
        plain(sideWeave.Get(), x - 8, weaveY, false),
        plain(sideWeave.Get(), x + w - 13, weaveY, true),
        stretched(sideTop.Get(), {x, y + top.h, topWidth, side}, false),
        stretched(sideTop.Get(), {x + w - topWidth, y + top.h, topWidth, side}, true),
        stretched(sideBot.Get(), {x, lowerY, botWidth, side}, false),
        stretched(sideBot.Get(), {x + w - botWidth, lowerY, botWidth, side}, true),
    }};
}

} // namespace Game
