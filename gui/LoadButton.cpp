/*
 * Runs a button that can be pressed only while its progress stands at 1. Update lets the base
 * class work first, then fills the load if the button is enabled, or drains it if the button is
 * disabled and draining is set. The cycle is steered through the fields enabled, draining, target
 * and rate, and reports back through onReady and onClick. Held level timers freeze the amount, but
 * the checks on it still run.
 */
#include "gui/LoadButton.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "gui/WidgetTemplate.h"
#include "objects/RadialProgress.h"

namespace Game {

namespace {

// A target moves the load by rate three times per second.
constexpr float kLoadTargetPace = 3.0f;

// The current level's timers are held (a tip or a level-end dialog shows).
bool LevelTimersHeld()
{
    const auto* level = ObjectAs<Level>(gGame->currentLevel);
    // Without a current level nothing counts as held, so the load keeps running.
    return level != nullptr && level->clockStopped;
}

} // namespace

LoadButton::LoadButton(const String& folder, const String& name, float drainSeconds,
                       float fillSeconds)
{
    Init(folder, name, drainSeconds, fillSeconds);
}

void LoadButton::Init(const String& folder, const String& name, float drainSeconds,
                      float fillSeconds)
{
    LoadTemplate(folder, false, false);
    const String path = FolderPath(folder);
    iconImage = NewAnimation(path + name);
    grayIcon = NewAnimation(path + name + String("_gray"));
    loadOverlay = NewAnimation(path + String("load"));
    fillTime = fillSeconds;
    drainTime = drainSeconds;
    progress = 0.0f;
    target = -1.0f;
    rate = 0.0f;
    readyNotified = false;
    runsWhilePaused = false;
    draining = false;
}

void LoadButton::OnTouchDown(const FloatPoint& point, int32_t id)
{
    if (Full() && enabled) {
        Button::OnTouchDown(point, id);
    }
}

void LoadButton::OnTouchMove(const FloatPoint& point, int32_t id)
{
    if (Full()) {
        Button::OnTouchMove(point, id);
    }
}

void LoadButton::OnTouchUp(const FloatPoint& point, int32_t)
{
    if (!enabled || !Full()) {
        return;
    }
    // Comes before the inside test, so a release outside the button still gets here and merely
    // causes no click.
    ReleasePress(point);
    if (!onClick.IsEmpty() && IsInside(point)) {
        onClick.Invoke(Handle(ownIndex));
    }
}

void LoadButton::Update(float dt)
{
    Button::Update(dt);
    const bool halted = LevelTimersHeld();
    if (enabled) {
        Fill(dt, halted);
    } else if (draining) {
        if (!halted) {
            progress -= dt / drainTime;
        }
        // Clamping to exactly 0 matters because Fill compares with 0 before it allows a new
        // report. With drainTime 5 and dt 0.1, an update takes off 0.02.
        if (progress <= 0.0f) {
            progress = 0.0f;
            draining = false;
        }
    }
    if (!Full()) {
        isHovered = false;
    }
}

void LoadButton::Fill(float dt, bool halted)
{
    if (progress == 0.0f) {
        readyNotified = false;
    }
    if (target >= 0.0f) {
        if (!halted) {
            progress += rate * dt * kLoadTargetPace;
        }
        // The sign of rate decides which side counts as arrival. Progress is not set to the
        // target, so it can end a step beyond: 0.49 with rate 0.2 and dt 0.05 gains 0.03 and
        // passes 0.5 at 0.52. Plain filling resumes with the next update.
        if ((rate < 0.0f && progress <= target) || (rate > 0.0f && progress >= target)) {
            target = -1.0f;
            rate = 0.0f;
        }
    } else if (!halted) {
        progress += dt / fillTime;
    }
    if (progress >= 1.0f) {
        progress = 1.0f;
    }
    if (progress == 1.0f && !readyNotified) {
        // Set before the call, so a handler that leads back here cannot cause a second report.
        readyNotified = true;
        onReady.Invoke(Handle(ownIndex));
    }
}

void LoadButton::DrawNormal(Renderer* renderer)
{
    DrawNormalFace(renderer, Greyed());
    DrawRadialProgress(*loadOverlay, Color::White, renderer, SpriteOrigin(), progress);
}

void LoadButton::Draw(Renderer* renderer)
{
    const bool greyed = Greyed();
    DrawFaces(renderer, greyed);
    (greyed ? grayIcon : iconImage)->Draw(renderer, SpriteOrigin(), Color::White);
}

FloatPoint LoadButton::SpriteOrigin() const
{
    return {x - normalImage->sprite->bounds.x, 0.0f};
}

} // namespace Game
