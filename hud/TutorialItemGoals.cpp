/*
 * Points at the goals panel as a band along the bottom of the screen. PanelTop supplies the edge
 * that the touch test, window placing, dimming and arrow all share, so they move together when the
 * strip's height changes.
 */
#include "hud/TutorialItemGoals.h"

#include "framework/core/New.h"
#include "framework/render/Renderer.h"
#include "hud/GoalsPanel.h"

namespace Game {

namespace {

constexpr float kScreenHeight = 768.0f;
constexpr float kWideLeft = -171.0f;
constexpr float kWideWidth = 1366.0f;
constexpr float kPlayfieldWidth = 1024.0f;
constexpr float kGoalsWindowRise = -60.0f;

} // namespace

TutorialItemGoals::TutorialItemGoals(const MetadataNative::TutorialTipFields& record)
{
    InitHudStep(record, Handle(GoalsPanel::OfCurrentLevel().ownIndex, true));
    arrow = NewAnimation("data\\images\\gui\\tutorial\\arrow");
}

float TutorialItemGoals::PanelTop() const
{
    const GoalsPanel* panel = ObjectAs<GoalsPanel>(target);
    // Without a panel or strip the height is 0 and the edge falls to 768, the bottom of the
    // screen. A strip 100 high puts it at 668.
    const float strip = panel != nullptr && panel->strip ? panel->strip->GetHeight() : 0.0f;
    return kScreenHeight - strip;
}

void TutorialItemGoals::OnTouchDown(const FloatPoint& point, int32_t)
{
    if (tip.Type == MetadataNative::TutorialTipType::Info || point.y > PanelTop()) {
        Close();
    }
}

void TutorialItemGoals::Update(float dt)
{
    UpdateCommon(dt);
}

void TutorialItemGoals::BuildWindow()
{
    BuildRaisedWindow();
}

void TutorialItemGoals::PlaceWindow(float dt)
{
    // A temporary anchor spanning the widest screen. Its middle, -171 + 1366 / 2 = 512, is also
    // the middle of the 1024-wide playfield, where the arrow is drawn.
    const HandleOf<GameObject> anchor = New<GameObject>();
    const float top = PanelTop();
    anchor->x = kWideLeft;
    anchor->y = top;
    anchor->w = kWideWidth;
    anchor->h = top;
    PlaceWindowAt(anchor, kGoalsWindowRise, dt);
}

void TutorialItemGoals::Draw(Renderer* renderer)
{
    const float top = PanelTop();
    // One rectangle is enough here: the area below the edge stays bright across the full width.
    renderer->DrawImageAt(ResourceRef<Image>(), {kWideLeft, 0.0f, kWideWidth, top},
                          Color::Black.WithAlpha(fade * 0.5f));
    if (arrow->sprite) {
        const float aw = arrow->GetWidth();
        const float ah = arrow->GetHeight();
        // The arrow's lower edge moves between 0 and 10 points above the panel.
        DrawPicture(renderer, *arrow,
                    {(kPlayfieldWidth - aw) / 2.0f, top - ah - (Bob() + 1.0f) * 5.0f}, fade);
    }
}

} // namespace Game
