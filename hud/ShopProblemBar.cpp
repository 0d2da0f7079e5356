#include "hud/ShopProblemBar.h"

namespace Game {

ShopProblemBar::ShopProblemBar(const Array<Array<Handle>>& items, const FloatRect& rect, float time)
{
    rows.Clear();
    rows = items;
    x = rect.x;
    y = rect.y;
    w = rect.width;
    h = rect.height;
    displayTimer = time;
    displayTime = time;
    layer = 512;
    runsWhilePaused = false;
}

} // namespace Game
