// STAND-IN until the chapter map is built: one caption per level of the level
// table; a click on a caption starts that level through its briefing, and a
// click anywhere else starts level 1 through its comic.
#pragma once

#include "flow/ScreenCodes.h"
#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "gui/FormattedText.h"
#include "screens/StandInScreen.h"

namespace Game {

class Map : public StandInScreen {
public:
    Map();

    void Draw(Renderer* renderer) override;
    void OnTouchDown(const FloatPoint& point, int32_t id) override;

private:
    // The level whose caption holds the point; 0 for none.
    int32_t LevelAt(const FloatPoint& point) const;
    FloatPoint CaptionPlace(int32_t index) const;

    Array<HandleOf<FormattedText>> m_levelCaptions;
};

} // namespace Game
