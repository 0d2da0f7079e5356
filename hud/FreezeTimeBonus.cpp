/*
 * Stops the level clock while the bonus runs and shows the time panel as frozen. Start sets both;
 * the panel thaws in Update shortly before the end, while the clock waits for Stop.
 */
#include "hud/FreezeTimeBonus.h"

#include "flow/Level.h"
#include "gui/GUI.h"
#include "hud/TimePanel.h"

namespace Game {

namespace {

// Seconds before the end at which the ice starts to melt.
constexpr float kMeltLead = 1.5f;

// Null without a level or a HUD, in which case the bonus works without the ice.
TimePanel* LevelTimePanel()
{
    const Level* level = Level::Current();
    const auto* hud = level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
    return hud != nullptr ? hud->goalsPanel->timePanel.Get() : nullptr;
}

void SetClockRunning(bool running)
{
    if (Level* level = Level::Current()) {
        level->clockRunning = running;
    }
}

} // namespace

FreezeTimeBonus::FreezeTimeBonus()
{
    Init();
}

void FreezeTimeBonus::Init()
{
    SetUpKind(GlobalBonusSettings().FreezeTime, "time", "freeze time bonus info");
}

void FreezeTimeBonus::Start(Handle at)
{
    Bonus::Start(at);
    SetClockRunning(false);
    if (TimePanel* panel = LevelTimePanel()) {
        panel->frozen = true;
    }
}

void FreezeTimeBonus::Update(float dt)
{
    Bonus::Update(dt);
    TimePanel* panel = LevelTimePanel();
    // Drain time times progress is the seconds left: 10 * 0.15 = 1.5 is where a ten-second bonus
    // starts to thaw.
    if (active && panel != nullptr && button->drainTime * button->progress <= kMeltLead) {
        panel->frozen = false;
    }
}

void FreezeTimeBonus::Stop()
{
    ResetAfterStop();
    SetClockRunning(true);
}

} // namespace Game
