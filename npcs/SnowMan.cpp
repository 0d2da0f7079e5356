#include "npcs/SnowMan.h"

namespace Game {

SnowMan::SnowMan()
{
    Init();
}

SnowMan::~SnowMan()
{
    effect.Release();
    stageImages.Clear();
}

void SnowMan::Init()
{
    hoverHighlight = selectable = false;
}

} // namespace Game
