/*
 * Leads the player to the demolition button, which is looked up once at construction and kept as
 * the target. Touches are tested against the button's own rectangle instead of the hovered object.
 * The update and the window come from the shared HUD step code, while Draw puts a highlight on the
 * button, darkens the rest and bobs an arrow below it.
 */
#include "hud/TutorialItemDemolition.h"

#include "gui/GUI.h"

namespace Game {

namespace {

// The highlight sits this far right of and above the button's corner.
constexpr float kHighlightDx = 7.0f;
constexpr float kHighlightDy = -3.0f;

} // namespace

TutorialItemDemolition::TutorialItemDemolition(const MetadataNative::TutorialTipFields& record)
{
    const GUI* gui = GUI::OfCurrentLevel();
    InitHudStep(record, gui != nullptr ? Handle(gui->demolitionButton) : Handle());
    buttonHighlight = NewAnimation("data\\images\\gui\\load_button\\tutor");
    arrow = NewAnimation("data\\images\\gui\\tutorial\\arrow");
}

bool TutorialItemDemolition::OnButton(const FloatPoint& point) const
{
    const GameObject* button = ObjectOf(target);
    return button != nullptr &&
           FloatRect{button->x, button->y, button->w, button->h}.Contains(point);
}

void TutorialItemDemolition::OnTouchDown(const FloatPoint& point, int32_t id)
{
    if (tip.Type == MetadataNative::TutorialTipType::Info) {
        Close();
    } else if (OnButton(point)) {
        ObjectOf(target)->OnTouchDown(point, id);
    }
}

void TutorialItemDemolition::OnTouchUp(const FloatPoint& point, int32_t id)
{
    if (tip.Type == MetadataNative::TutorialTipType::Info) {
        Close();
    } else if (OnButton(point)) {
        // Closed before the release is passed on, so the step already counts as closed when the
        // button acts.
        Close();
        ObjectOf(target)->OnTouchUp(point, id);
    }
}

bool TutorialItemDemolition::IsTargetReady()
{
    const GUI* gui = GUI::OfCurrentLevel();
    if (gui != nullptr && gui->demolitionUsed) {
        // SkipTip only raises a flag for the manager's next update; returning false keeps the step
        // hidden until then.
        SkipTip();
        return false;
    }
    return true;
}

void TutorialItemDemolition::Update(float dt)
{
    UpdateCommon(dt);
}

void TutorialItemDemolition::BuildWindow()
{
    BuildRaisedWindow();
}

void TutorialItemDemolition::Draw(Renderer* renderer)
{
    const GameObject* button = ObjectOf(target);
    // The hole in the dimming takes its size from the highlight picture, so without that picture
    // nothing is drawn.
    if (button == nullptr || !buttonHighlight->sprite) {
        return;
    }
    const FloatRect glow{button->x + kHighlightDx, button->y + kHighlightDy,
                         buttonHighlight->GetWidth(), buttonHighlight->GetHeight()};
    DrawPicture(renderer, *buttonHighlight, {glow.x, glow.y}, fade);
    DrawDimming(renderer, glow);
    if (arrow->sprite) {
        arrow->mirrorY = true;
        const float aw = arrow->GetWidth();
        // Bob runs from -1 to 1, which moves the arrow between 0 and 10 points below the
        // highlight.
        DrawPicture(
            renderer, *arrow,
            {glow.x + (glow.width - aw) / 2.0f, glow.y + glow.height + (Bob() + 1.0f) * 5.0f},
            fade);
    }
}

} // namespace Game
