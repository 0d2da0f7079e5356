/*
 * Points at the time panel and works together with that panel's own mode pop-up. Each update first
 * decides whether the step is over, then sets the pop-up's layer, then runs the shared fade and
 * window steps, and last fades the arrow out while the pop-up is open. Draw combines the arrow's
 * own alpha with the step's fade.
 */
#include "hud/TutorialItemTime.h"

#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/render/Renderer.h"
#include "gui/PopUpWindow.h"
#include "gui/WidgetStyle.h"
#include "hud/GoalsPanel.h"
#include "hud/TimePanel.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kTimeWindowRise = -90.0f;
// The panel's mode pop-up stays above the dimming while the tip shows.
constexpr int32_t kModeTipRaisedLayer = 515;
constexpr int32_t kModeTipLayer = 105;
constexpr float kArrowHideRate = 9.0f;
constexpr int32_t kRelaxMode = 0;

} // namespace

TutorialItemTime::TutorialItemTime(const MetadataNative::TutorialTipFields& record)
{
    InitHudStep(record, GoalsPanel::OfCurrentLevel().timePanel);
    barHighlight = NewAnimation("data\\images\\gui\\tutorial\\time_bar");
    arrow = NewAnimation("data\\images\\gui\\tutorial\\arrow");
    arrowAlpha = 1.0f;
}

TimePanel* TutorialItemTime::Panel() const
{
    return ObjectAs<TimePanel>(target);
}

void TutorialItemTime::OnTouchDown(const FloatPoint&, int32_t)
{
    const Level* level = Level::Current();
    if (tip.Type == MetadataNative::TutorialTipType::Info ||
        (level != nullptr && level->hovered == target)) {
        Close();
    }
}

void TutorialItemTime::Update(float dt)
{
    // Relax mode ends the step whatever its fade. Later updates may report again without effect,
    // since onDone is emptied by the first report.
    const bool over = IsOver() || Level::SelectedMode() == kRelaxMode;
    if (over) {
        ReportDone();
    }
    TimePanel* panel = Panel();
    if (panel != nullptr && panel->modeTip) {
        // The layer has to be put back in the same update that reports the step done, because the
        // manager drops the step at its next update.
        panel->modeTip->layer = over ? kModeTipLayer : kModeTipRaisedLayer;
    }
    UpdateShown(dt);
    const bool modeTipShown = panel != nullptr && panel->modeTip && panel->modeTip->open;
    // The arrow hides nine times as fast as it returns. With dt = 0.05 it falls from 1 to 0.55 in
    // one update, but regains only 0.05 per update afterwards.
    arrowAlpha = std::clamp(arrowAlpha + (modeTipShown ? -kArrowHideRate * dt : dt), 0.0f, 1.0f);
}

void TutorialItemTime::BuildWindow()
{
    BuildRaisedWindow();
}

void TutorialItemTime::PlaceWindow(float dt)
{
    if (!target.IsNull()) {
        PlaceWindowAt(target, kTimeWindowRise, dt);
    }
}

void TutorialItemTime::Draw(Renderer* renderer)
{
    const TimePanel* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    DrawPicture(renderer, *barHighlight, {panel->x, panel->y}, fade);
    DrawDimming(renderer, {panel->x, panel->y, panel->w, panel->h});
    if (arrow->sprite) {
        const float aw = arrow->GetWidth();
        const float ah = arrow->GetHeight();
        // The arrow's lower edge moves between 5 and 15 points above the panel.
        const FloatPoint at{panel->x + (panel->w - aw) / 2.0f,
                            panel->y - ah - 5.0f - (Bob() + 1.0f) * 5.0f};
        DrawPicture(renderer, *arrow, at, arrowAlpha * fade);
    }
}

} // namespace Game
