/*
 * Keeps a count of collected seconds and shows it twice: as the fill of a progress bar and as the
 * availability of the bonus buttons along it. Init lays the buttons out by price, Update moves the
 * count and compares it with those prices, and a started bonus comes back through its delegate to
 * Spend. Layout and fill both rest on Spacing and FreeLength, so they have to change together.
 */
#include "hud/BonusBar.h"

#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "hud/Bonus.h"
#include "metadata/Metadata.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kBonusBarX = 311.0f;
constexpr float kBonusBarY = 725.0f;
constexpr int32_t kBonusBarLayer = 100;
constexpr float kBonusSpacingMargin = 10.0f;
constexpr float kBonusButtonOffset = -5.0f;
constexpr float kBonusBarMoveRate = 3.0f;

// A share of the maximum; none of a bar whose maximum is not positive.
float ShareOf(float amount, float max)
{
    return max > 0.0f ? amount / max : 0.0f;
}

} // namespace

BonusBar::BonusBar(const Array<Handle>& bonusList)
{
    Init(bonusList);
}

float BonusBar::MaxValue()
{
    const MetadataNative::Level& level = MetadataNative::Metadata::Instance()->Level;
    switch (Level::SelectedMode()) {
    case 0:
        return static_cast<float>(level.BonusBarMaxTimeRelax);
    case 2:
        return static_cast<float>(level.BonusBarMaxTimeHardcore);
    default:
        return static_cast<float>(level.BonusBarMaxTime);
    }
}

void BonusBar::Init(const Array<Handle>& bonusList)
{
    for (const Handle& bonus : bonusList) {
        bonuses.Add(HandleOf<Bonus>(bonus));
    }
    // The bonus list has to be filled before this, since the last argument depends on it.
    progressBar = New<ProgressBar>(0.0f, String("data\\images\\gui\\progress_bar\\bonus_bar\\"),
                                   bonuses.Count() > 0);
    layer = kBonusBarLayer;
    x = kBonusBarX;
    y = kBonusBarY;
    w = progressBar->w;
    h = progressBar->h;
    progressBar->x = x;
    progressBar->y = y;
    const float max = MaxValue();
    const float spacing = Spacing();
    const float length = FreeLength();
    const float sideWidth = progressBar->sideFull->GetWidth();
    for (int32_t i = 0; i < bonuses.Count(); ++i) {
        Bonus& bonus = *bonuses.At(i);
        // Price sets the place along the free length, and each earlier button adds one spacing.
        // With a maximum of 100, a free length of 400 and a spacing of 60, the second button at
        // price 50 stands 200 + 60 = 260 past the common start. The list must run from cheap to
        // dear, or the fill in Update, which adds a spacing per reached bonus, misses the buttons.
        bonus.button->x = ShareOf(bonus.price, max) * length + static_cast<float>(i) * spacing + x +
                          sideWidth + kBonusButtonOffset;
        bonus.onStart = Delegate(ownIndex, &BonusBar::Spend);
        bonus.UpdateBounds();
    }
    value = remaining = target = 0.0f;
    moving = false;
    ready = true;
}

float BonusBar::Spacing() const
{
    // The first button's width stands for all of them.
    return bonuses.Count() > 0 ? bonuses.At(0)->button->w - kBonusSpacingMargin
                               : kBonusSpacingMargin;
}

float BonusBar::FreeLength() const
{
    return progressBar->full->GetWidth() - static_cast<float>(bonuses.Count()) * Spacing();
}

void BonusBar::StartMove(float to)
{
    target = to;
    remaining = target - value;
    moving = true;
}

void BonusBar::Spend(Handle bonus)
{
    StartMove(value - ObjectAs<Bonus>(bonus)->price);
}

void BonusBar::Fill()
{
    StartMove(MaxValue());
}

void BonusBar::StepMove(float dt)
{
    if (moving &&
        ((remaining > 0.0f && target >= value) || (remaining < 0.0f && value >= target))) {
        // A share of the gap, so the move slows down: from 100 to 40 with dt 0.1 the first step is
        // -60 * 0.1 * 3 = -18. remaining counts these steps but not the seconds Update adds
        // meanwhile, so those are kept on top of the target.
        const float step = (target - value) * dt * kBonusBarMoveRate;
        value += step;
        remaining -= step;
    } else {
        moving = false;
        remaining = target = 0.0f;
    }
}

void BonusBar::Update(float dt)
{
    if (!ready) {
        return;
    }
    const float max = MaxValue();
    StepMove(dt);
    const Level* level = Level::Current();
    if (level == nullptr || !level->clockStopped) {
        value += dt;
    }
    value = std::min(value, max);
    // The target counts at once, so a purchase locks the bonuses above it in
    // the same frame.
    const float shown = ShareOf(moving ? target : value, max);
    // The fill follows value rather than the target, so it glides while the locks change at once.
    float fill = ShareOf(value, max) * FreeLength();
    for (const HandleOf<Bonus>& bonus : bonuses) {
        const bool reached = shown >= ShareOf(bonus->price, max);
        if (reached) {
            fill += Spacing();
        }
        if (reached != bonus->available) {
            bonus->SetAvailable(reached);
        }
    }
    progressBar->SetValue(ShareOf(fill, progressBar->full->GetWidth()));
    progressBar->Update(dt);
}

void BonusBar::Draw(Renderer* renderer)
{
    progressBar->Draw(renderer);
}

void BonusBar::OnAdd(Handle screen)
{
    for (const HandleOf<Bonus>& bonus : bonuses) {
        GameScreen::Add(screen, bonus);
    }
}

void BonusBar::OnRemove(Handle screen)
{
    for (const HandleOf<Bonus>& bonus : bonuses) {
        GameScreen::Remove(screen, bonus);
    }
}

} // namespace Game
