// STAND-IN until the shop's windows are built.
#include "hud/ShopInfoWindow.h"

namespace Game {

ShopInfoWindow::ShopInfoWindow()
{
    layer = 511;
    runsWhilePaused = false;
}

} // namespace Game
