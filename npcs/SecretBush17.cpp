#include "npcs/SecretBush17.h"

#include "objects/Animation.h"

namespace Game {

SecretBush17::SecretBush17()
{
    Init();
}

SecretBush17::~SecretBush17()
{
    effect.Release();
    image.Release();
}

void SecretBush17::Init()
{
    hoverHighlight = selectable = false;
}

} // namespace Game
