#include "npcs/StonePillar.h"

#include "objects/Animation.h"

namespace Game {

StonePillar::StonePillar(ObjectEditor* type)
{
    Init(type);
}

StonePillar::~StonePillar()
{
    sparks.Release();
    dust.Release();
    snowImage.Release();
    brokenImage.Release();
    image.Release();
}

void StonePillar::Init(ObjectEditor* type)
{
    typeDescriptor = type;
    hoverHighlight = selectable = false;
}

} // namespace Game
