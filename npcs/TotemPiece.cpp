#include "npcs/TotemPiece.h"

#include "objects/Animation.h"

namespace Game {

TotemPiece::TotemPiece()
{
    Init();
}

TotemPiece::~TotemPiece()
{
    effect.Release();
    image.Release();
}

void TotemPiece::Init()
{
    hoverHighlight = selectable = false;
}

} // namespace Game
