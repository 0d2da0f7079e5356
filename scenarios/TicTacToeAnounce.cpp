/*
 * Shows a line of text centred in the upper screen, fades it in and out, and takes it away when
 * its time is up. Constructing a banner sets it up from a table row, plays its sound and puts it
 * on the current screen. After that Update runs the clock and the fade, Draw turns both into size
 * and opacity, and Finish tells the listeners and removes the banner. Setting fast from outside
 * hurries the clock and the fade together.
 */
#include "scenarios/TicTacToeAnounce.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Matrix4.h"
#include "framework/render/Renderer.h"
#include "framework/render/Tween.h"
#include "framework/render/TweenCurve.h"
#include "objects/MapObject.h"
#include "scenarios/TicTacToeGame.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game {

namespace {

struct BannerKind {
    const char* key;
    const char* sound;
    float speed;
    float scale;
};

// The row number is the kind given to Init, so the rows must keep the order of the Kind enum: kind
// 5, GameStarted, reads the last row.
constexpr std::array<BannerKind, 6> kBannerKinds = {{
    {"kelvors turn", "xo_turn_kelvors", 1.0f, 1.0f},
    {"indians turn", "xo_turn_indian", 1.0f, 1.0f},
    {"kelvors win", "xo_win_kelvors", 1.5f, 1.25f},
    {"indiands win", "xo_win_indians", 1.5f, 1.25f},
    {"draw", "xo_win_indians", 1.0f, 1.0f},
    {"game started", "xo_start_game", 1.0f, 1.25f},
}};

// The banner shows lifetime = this many times its speed on its own clock.
constexpr float kBannerShownTime = 3.0f;
constexpr float kBannerFadeRate = 2.0f;
constexpr float kBannerDrawScale = 0.75f;
constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;

} // namespace

TicTacToeAnounce::TicTacToeAnounce(int32_t kind)
{
    Init(kind);
}

TicTacToeAnounce::~TicTacToeAnounce()
{
    text.Release();
}

// The order matters: the text must exist before UpdateBounds can measure it, and the sound plays
// at the position found there. An unknown kind gets no text and no sound but still joins the
// screen and runs out its time.
void TicTacToeAnounce::Init(int32_t kind)
{
    layer = kLayer;
    fast = false;
    fade = time = 0.0f;
    speed = scale = 1.0f;
    const bool known = kind >= 0 && kind < static_cast<int32_t>(kBannerKinds.size());
    const BannerKind* look = known ? &kBannerKinds.at(static_cast<size_t>(kind)) : nullptr;
    if (look != nullptr) {
        const WString line = gGame->stringsInfo.GetString(String(look->key));
        text = New<FormattedText>(line, ResourceRef<Font>(Resources::GetFont(String(kFont))));
        speed = look->speed;
        scale = look->scale;
    }
    // The clock runs at the same speed, so the factor cancels out: at speed 1.5 the lifetime is
    // 4.5, reached after 3 real seconds, or after 1 when hurried.
    lifetime = kBannerShownTime * speed;
    UpdateBounds();
    if (look != nullptr) {
        PlayEffectSound(look->sound, {x, y});
    }
    GameScreen::Add(gGame->currentScreen, Handle(ownIndex));
}

// A text of 400 by 60 lands at x = 312 and y = 118.
void TicTacToeAnounce::UpdateBounds()
{
    const auto* laidOut = ObjectAs<FormattedText>(text);
    w = laidOut != nullptr ? static_cast<float>(laidOut->width) : 0.0f;
    h = laidOut != nullptr ? static_cast<float>(laidOut->height) : 0.0f;
    x = (kScreenWidth - w) / 2.0f;
    y = (kScreenHeight - h) / 6.0f;
}

void TicTacToeAnounce::Update(float dt)
{
    const float k = fast ? kHurry : 1.0f;
    time += speed * k * dt;
    const float step = kBannerFadeRate * k * dt;
    fade = std::clamp(lifetime > time ? fade + step : fade - step, 0.0f, 1.0f);
    // A new banner has fade 0 too, so the time is tested as well. The clamp yields exactly 0,
    // which makes the equality test reliable.
    if (fade == 0.0f && time > lifetime) {
        Finish();
    }
}

void TicTacToeAnounce::Finish()
{
    const Handle self(ownIndex);
    onFinished.Invoke(self);
    const Level* level = Level::Current();
    if (auto* game = level != nullptr ? ObjectAs<TicTacToeGame>(level->miniGame) : nullptr) {
        // The listeners have already run and may have put up another banner, so the game's handle
        // is released only while it still refers to this one.
        if (Handle(game->banner) == self) {
            game->banner.Release();
        }
    }
    GameScreen::Remove(gGame->currentScreen, self);
}

const TweenCurve& TicTacToeAnounce::GrowthCurve()
{
    static const TweenCurve curve = [] {
        TweenCurve made;
        made.defaultMode = Tween::EaseOutMode;
        made.AddKey({0.75f, 0.0f, -1});
        made.AddKey({1.0f, 1.0f, -1});
        return made;
    }();
    return curve;
}

int32_t TicTacToeAnounce::AlphaOf(float fade)
{
    // The root makes the text show early and vanish late: a fade of 0.0625 already gives alpha
    // 127.
    return static_cast<int32_t>(std::sqrt(std::sqrt(std::clamp(fade, 0.0f, 1.0f))) * 255.0f);
}

// Scaling about the text's centre keeps it in place as it grows. The old transform is put back so
// that later drawing is not scaled.
void TicTacToeAnounce::Draw(Renderer* renderer)
{
    const float s = GrowthCurve().Evaluate(time) * scale * kBannerDrawScale;
    const Matrix4 kept = renderer->GetTransform();
    const Matrix4 grow =
        Matrix4::TransformAboutPivot(Matrix4::UniformScale(s), x + w / 2.0f, y + h / 2.0f, 0.0f);
    renderer->SetTransform(Matrix4::Multiply(grow, kept));
    Color colour = Color::White;
    colour.a = static_cast<uint8_t>(AlphaOf(fade));
    renderer->DrawText(text, static_cast<int32_t>(x), static_cast<int32_t>(y), colour);
    renderer->SetTransform(kept);
}

} // namespace Game
