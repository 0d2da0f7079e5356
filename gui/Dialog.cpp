/*
 * Opens and closes windows with a fade, a scale and, for modal ones, an entry on the current
 * screen's modal stack. Show and Hide only switch the state, while Update moves fade towards it.
 * Draw goes on until fade is back at 0, so a dialog stays visible while it closes. After a modal
 * dialog hides, the focus goes to whatever is then on top of the stack.
 */
#include "gui/Dialog.h"

#include "engine/graphics/BlendState.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/render/EaseCurves.h"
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
    // Comes first, as the sizes below are read from these images.
    frame.Load();
    x = 0.0f;
    y = 0.0f;
    // The corner counts twice, for left and right: corners 100 wide and a border 900 wide give
    // 1100, which wins over 1024.
    w = std::max(1024.0f, 2.0f * frame.cornerTop->GetWidth() + frame.borderTop->GetWidth());
    h = std::max(768.0f, frame.cornerTop->GetHeight() + frame.cornerBot->GetHeight() +
                             frame.sideWeave->GetHeight());
    acceptsTouch = false;
    takesFocus = true;
    shown = false;
    layer = 600;
    fade = 0.0f;
    lightAlpha = 1.0f;
}

void Dialog::Show()
{
    // Without this return a second Show would put the dialog on the stack twice, while Hide takes
    // off one entry.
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
    // Searched for, not popped, since a dialog below the top one may close first. With A below B,
    // hiding B hands the focus to A, and hiding A leaves it with B. An empty stack clears the
    // focus.
    if (const int32_t index = stack.IndexOf(Handle(ownIndex)); index >= 0) {
        stack.RemoveAt(index);
    }
    gGame->focus = stack.Count() > 0 ? stack.At(stack.Count() - 1) : Handle();
    SetChildButtonsClickable(false);
}

void Dialog::SetChildButtonsClickable(bool clickable)
{
    for (int32_t i = 0; i < children.items.Count(); ++i) {
        // Reaches direct children only; a button inside a nested panel keeps its setting.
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
    // The same fade feeds both curves, rising while the dialog opens and falling while it closes,
    // so shown picks the curve.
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
        // Drawn before the tint and scale are set, so the dimming keeps its full area and takes
        // its opacity from fade alone, half black at fade 1.
        renderer->DrawImageAt(ResourceRef<Image>(), kDimmedArea,
                              Color::Black.WithAlpha(fade * 0.5f));
    }
    const Color savedTint = renderer->tint;
    const Transform2D savedTransform = renderer->transform2D;
    renderer->tint.MultiplyBy(WhiteAlpha(EasedAlpha(fade)));
    ApplyScale(renderer);

    // Additive for the glow only: left on, it would make the shadow and edges brighten the screen
    // instead of covering it.
    renderer->SetBlendState(&BlendState::Additive);
    const std::array<FramePiece, 8> glow = frame.GlowPieces(Rect());
    DrawFramePieces(renderer, glow.data(), 8, WhiteAlpha(lightAlpha));
    renderer->SetBlendState(nullptr);
    const std::array<FramePiece, 9> shadowPieces = frame.ShadowPieces(Rect());
    DrawFramePieces(renderer, shadowPieces.data(), 9, Color::White);
    const std::array<FramePiece, 12> edges = frame.EdgePieces(Rect());
    DrawFramePieces(renderer, edges.data(), 12, Color::White);

    DrawBackground(renderer);
    Control::Draw(renderer);
    DrawOverlay(renderer);
    // Both are put back because the tint and scale set above also apply to the children and the
    // overlay, and must not reach what is drawn next.
    renderer->transform2D = savedTransform;
    renderer->tint = savedTint;
}

} // namespace Game
