/*
 * Runs one tip for a bonus from opening to fade-out. Each Update decides afresh whether the tip
 * may stay open, and the fade, the layer of the bonus's ready effect and the final report follow
 * from that. The touch handlers pass input on to the bonus's button while it is hovered, and
 * closing goes through the same open flag and fade. Ring and dimming are placed from the button's
 * current rectangle on each Draw.
 */
#include "hud/BonusTutorial.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Renderer.h"
#include "gamedata/Player.h"
#include "gui/WidgetStyle.h"
#include "hud/Bonus.h"

namespace Game {

namespace {

constexpr int32_t kBonusTutorialLayer = 515;
// The ready effect rises above the dimming while the tip shows.
constexpr int32_t kReadyEffectRaisedLayer = 515;
constexpr int32_t kReadyEffectLayer = 105;
constexpr float kBonusTipFadeRate = 3.0f;
constexpr float kBonusTipSoundFade = 0.25f;

} // namespace

BonusTutorial::BonusTutorial(const MetadataNative::TutorialTipFields& record, Handle bonus)
{
    Init(record, std::move(bonus));
}

void BonusTutorial::Init(const MetadataNative::TutorialTipFields& record, Handle bonus)
{
    TutorialItem::Init();
    target = std::move(bonus);
    SetTip(record);
    layer = kBonusTutorialLayer;
    tutorImage = NewAnimation("data\\images\\gui\\load_button\\tutor");
}

Bonus* BonusTutorial::TargetBonus() const
{
    // Resolved from the handle on each call; the result is null for a target that is not a bonus,
    // so callers test it before use.
    return ObjectAs<Bonus>(target);
}

bool BonusTutorial::IsTargetReady()
{
    const Bonus* bonus = TargetBonus();
    if (bonus == nullptr || tip.Trigger != MetadataNative::TutorialTipTrigger::ObjectAvailable) {
        // Without a bonus there is nothing to wait for, so the step is not held up.
        return true;
    }
    return bonus->available;
}

void BonusTutorial::BuildWindow()
{
    BuildRaisedWindow();
}

void BonusTutorial::PlaceWindow(float dt)
{
    TutorialItem::PlaceWindow(dt);
}

bool BonusTutorial::KeepsShowing(const Bonus& bonus) const
{
    // open is also an input here, so once Update has stored false this test cannot open the tip
    // again.
    return open && !bonus.active && bonus.available && !TipPassesOver();
}

void BonusTutorial::SetReadyEffectLayer(const Bonus& bonus, int32_t depth)
{
    if (GameObject* effect = ObjectOf(bonus.readyEffect)) {
        effect->layer = depth;
    }
}

void BonusTutorial::Update(float dt)
{
    const Bonus* bonus = TargetBonus();
    if (bonus == nullptr) {
        return;
    }
    // A used or lost bonus ends the tip at once; it is over when faded out.
    open = KeepsShowing(*bonus);
    // fade still holds the last frame's value, as it is stepped further down. The raised layer
    // therefore lasts through the whole fade-out, and the report comes in the Update after fade
    // has reached 0.
    if (open || fade != 0.0f) {
        SetReadyEffectLayer(*bonus, kReadyEffectRaisedLayer);
    } else {
        ReportDone();
        SetReadyEffectLayer(*bonus, kReadyEffectLayer);
    }
    if (fade > kBonusTipSoundFade && !soundPlayed) {
        PlayOpenSoundAt(bonus->x, bonus->y);
    }
    fade = StepFade(fade, open, kBonusTipFadeRate, dt);
    FollowWithWindow(dt);
    elapsed += dt;
    DropFadedWindow();
}

void BonusTutorial::Draw(Renderer* renderer)
{
    const Bonus* bonus = TargetBonus();
    if (bonus == nullptr || fade == 0.0f || !tutorImage->sprite) {
        return;
    }
    const GameObject& button = *bonus->button;
    // The offset is negative when the ring is wider than the button: a ring of 100 around a button
    // of 60 at x 400 starts at 400 + (60 - 100) * 0.5 = 380.
    const float w = tutorImage->GetWidth();
    const float h = tutorImage->GetHeight();
    // The ring is centred on the button; drawing adds the sprite's own
    // placement back, so it is taken off the drawing point.
    const float x = button.x + (button.w - w) * 0.5f;
    const float y = button.y + (button.h - h) * 0.5f;
    const FloatRect& placement = tutorImage->sprite->bounds;
    tutorImage->Draw(renderer, {x - placement.x, y - placement.y}, WhiteAlpha(fade));
    DrawDimming(renderer, {x, y, w, h});
}

bool BonusTutorial::ButtonHovered(const Bonus& bonus) const
{
    const auto* screen = ObjectAs<GameScreen>(gGame->currentScreen);
    // The null test keeps a missing button from matching an empty hovered handle.
    return screen != nullptr && !bonus.button.IsNull() && screen->hovered == bonus.button;
}

void BonusTutorial::OnTouchDown(const FloatPoint& point, int32_t id)
{
    const Bonus* bonus = TargetBonus();
    if (bonus == nullptr) {
        return;
    }
    if (tip.Type == MetadataNative::TutorialTipType::Info) {
        // An info tip uses up the press: the button does not get it, even when hovered.
        Close();
    } else if (ButtonHovered(*bonus)) {
        bonus->button->OnTouchDown(point, id);
    }
}

void BonusTutorial::OnTouchUp(const FloatPoint& point, int32_t id)
{
    const Bonus* bonus = TargetBonus();
    if (bonus != nullptr && ButtonHovered(*bonus)) {
        // The button gets the release before the tip closes; a release elsewhere leaves the step
        // open.
        bonus->button->OnTouchUp(point, id);
        Close();
    }
}

void BonusTutorial::OnDoubleTap(const FloatPoint& point)
{
    const Bonus* bonus = TargetBonus();
    if (bonus != nullptr && ButtonHovered(*bonus)) {
        bonus->button->OnDoubleTap(point);
        Close();
    }
}

} // namespace Game
