#include "npcs/Trader.h"

#include "objects/Animation.h"

namespace Game {

Trader::Trader()
{
    Init();
}

Trader::~Trader()
{
    dialog.Release();
}

void Trader::Init()
{
    hoverHighlight = selectable = false;
}

} // namespace Game
