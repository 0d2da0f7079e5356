// STAND-IN until the chapter map is built: a click starts level 1, through
// its comic.
#pragma once

#include "flow/ScreenCodes.h"
#include "screens/StandInScreen.h"

namespace Game {

class Map : public StandInScreen {
public:
    Map() : StandInScreen(WString(u"Chapter map"), ScreenCode::ChapterComic) {}
};

} // namespace Game
