// STAND-IN until lightning is built.
#include "environment/Lightning.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"

namespace Game {

Lightning::Lightning(float strikeTime) : time(strikeTime)
{
    GameScreen::Add(gGame->currentLevel, Handle(ownIndex));
}

} // namespace Game
