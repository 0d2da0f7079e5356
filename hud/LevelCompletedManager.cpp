// STAND-IN until the level-end sequence is built.
#include "hud/LevelCompletedManager.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "gui/Dialog.h"
#include "hud/Firework.h"
#include "hud/LevelCompletedDialog.h"
#include "hud/LevelCompletedLabel.h"
#include "hud/LevelFailedDialog.h"

#include <array>
#include <cmath>

namespace Game {

namespace {

constexpr float kEndingSeconds = 2.0f;
constexpr float kCaptionSeconds = 2.0f;
constexpr double kFireworkInterval = 0.1;
constexpr float kFireworkMostDelay = 1.2f;

struct FireworkArea {
    float left;
    float right;
    float top;
    float bottom;
};

// Six parts of the screen, each bound in the order it is drawn.
constexpr std::array<FireworkArea, 6> kFireworkAreas{{
    {40.0f, 321.0f, 40.0f, 364.0f},
    {361.0f, 662.0f, 40.0f, 364.0f},
    {702.0f, 984.0f, 40.0f, 364.0f},
    {40.0f, 321.0f, 404.0f, 728.0f},
    {702.0f, 984.0f, 20.0f, 728.0f},
    {361.33334f, 702.0f, 20.0f, 344.0f},
}};

} // namespace

LevelCompletedManager::LevelCompletedManager(bool failedVariant) : failed(failedVariant)
{
    runsWhilePaused = true;
}

void LevelCompletedManager::Start()
{
    if (started) {
        return;
    }
    started = true;
    if (failed) {
        dialog = New<LevelFailedDialog>();
        GameScreen::Add(gGame->currentScreen, dialog);
        ObjectAs<Dialog>(dialog)->Show();
        return;
    }
    NextPhase();
}

void LevelCompletedManager::NextPhase()
{
    ++phase;
    phaseTimer = 0.0f;
    if (phase == 1) {
        ShowLabel();
    } else if (phase == 2) {
        ShowDialog();
    }
}

void LevelCompletedManager::ShowLabel()
{
    label = New<LevelCompletedLabel>();
    GameScreen::Add(gGame->currentScreen, label);
    ObjectAs<LevelCompletedLabel>(label)->shown = true;
}

void LevelCompletedManager::ShowDialog()
{
    dialog = New<LevelCompletedDialog>();
    GameScreen::Add(gGame->currentScreen, dialog);
    ObjectAs<Dialog>(dialog)->Show();
}

void LevelCompletedManager::Update(float dt)
{
    if (!failed) {
        if (phase == 0 && phaseTimer >= kEndingSeconds) {
            NextPhase();
        } else if (phase == 1 && phaseTimer >= kCaptionSeconds) {
            if (auto* caption = ObjectAs<LevelCompletedLabel>(label)) {
                caption->shown = false;
            }
            NextPhase();
        }
        if (phase == 1) {
            LaunchFireworks(dt);
        }
    }
    phaseTimer += dt;
}

void LevelCompletedManager::LaunchFireworks(float dt)
{
    const double sinceTick = std::fmod(static_cast<double>(phaseTimer), kFireworkInterval);
    if (static_cast<double>(dt) < sinceTick) {
        return;
    }
    const FireworkArea& area = kFireworkAreas.at(static_cast<size_t>(Random::Int(0, 5)));
    const float delay = Random::Float(0.0f, kFireworkMostDelay);
    const float fx = Random::Float(area.left, area.right);
    const float fy = Random::Float(area.top, area.bottom);
    New<Firework>(static_cast<int32_t>(fx), static_cast<int32_t>(fy), delay);
}

} // namespace Game
