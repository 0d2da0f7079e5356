// STAND-IN until the time panel is built.
#include "hud/TimePanel.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"

namespace Game {

int32_t TimePanel::GetStars() const
{
    if (Level::SelectedMode() == Player::Relax) {
        return 3;
    }
    const auto* level = ObjectAs<Level>(gGame->currentLevel);
    const float time = award ? awardTime : (level != nullptr ? level->elapsed : 0.0f);
    return time < starTime1 ? 3 : (time < starTime2 ? 2 : 1);
}

} // namespace Game
