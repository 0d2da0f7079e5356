// STAND-IN until the level screen is built.
#include "flow/Level.h"

#include "framework/core/New.h"
#include "gui/GUI.h"

namespace Game {

void Level::Load()
{
    levelIndex -= 1;
    hud = Add(Handle(ownIndex), New<GUI>(Handle(ownIndex)));
}

} // namespace Game
