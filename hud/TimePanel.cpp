// STAND-IN until the time panel is built.
#include "hud/TimePanel.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"
#include "gui/PopUpWindow.h"
#include "hud/TimePanelIce.h"
#include "hud/TimeStarIcon.h"

namespace Game {

TimePanel::TimePanel()
{
    Init();
}

void TimePanel::Init()
{
    layer = 100;
    acceptsTouch = true;
    frozen = false;
    counting = false;
    countValue = -1.0f;
    starsHanded = 0;
    gainMarker = 0.0f;
    gainAlpha = 0.0f;
    pendingGain = -1.0f;
    gainStart = 999999.0f;
    iceBreakTimer = -1.0f;
    freezeProgress = 0.0f;
    warningsPlayed = 0;
}

int32_t TimePanel::GetStars() const
{
    if (Level::SelectedMode() == Player::Relax) {
        return 3;
    }
    const auto* level = ObjectAs<Level>(gGame->currentLevel);
    const float time = counting ? countValue : (level != nullptr ? level->elapsed : 0.0f);
    return time < starTime1 ? 3 : (time < starTime2 ? 2 : 1);
}

} // namespace Game
