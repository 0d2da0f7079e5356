#include "npcs/TimeArtefact.h"

#include "objects/Animation.h"

namespace Game {

TimeArtefact::TimeArtefact()
{
    Init();
}

TimeArtefact::~TimeArtefact()
{
    effect.Release();
    image.Release();
}

void TimeArtefact::Init()
{
    hoverHighlight = selectable = false;
}

} // namespace Game
