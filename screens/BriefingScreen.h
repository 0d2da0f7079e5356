// STAND-IN until the briefing screen is built: the level number and the
// loading bar, which a click or a key leads on from to the level once full.
#pragma once

#include "flow/ScreenCodes.h"
#include "screens/StandInScreen.h"

#include <cstdint>

namespace Game {

class BriefingScreen : public StandInScreen {
public:
    explicit BriefingScreen(int32_t level)
        : StandInScreen(WString(u"Briefing of level ") + WString::FromInt(level),
                        level + ScreenCode::LevelOffset),
          levelNumber(level)
    {
    }

    void Update(float dt) override
    {
        StandInScreen::Update(dt);
        loadingProgress = Fill(loadingProgress, dt);
    }

    int32_t levelNumber;
    // Full at 1 after five seconds.
    float loadingProgress = 0.0f;

protected:
    bool ReadyToLeave() const override { return loadingProgress >= 1.0f; }
};

} // namespace Game
