#include "npcs/SecretBoat17.h"

#include "objects/Animation.h"

namespace Game {

SecretBoat17::SecretBoat17()
{
    Init();
}

SecretBoat17::~SecretBoat17()
{
    effect.Release();
    image.Release();
}

void SecretBoat17::Init()
{
    hoverHighlight = selectable = false;
}

} // namespace Game
