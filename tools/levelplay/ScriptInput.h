#pragma once

// Scripted input as a player gives it: the pointer moved over an object's
// touch centre or a control of the HUD, and the click, key or characters
// posted for the next step. The level player and the level explorer share it.

#include "tools/levelplay/TraceScript.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace Game {
class GameObject;
class Level;
} // namespace Game

namespace levelplay {

class TraceObserver;

struct ScreenPoint {
    int x;
    int y;
};

// The virtual-screen point of an object's touch centre; the level's is the
// middle of the screen.
ScreenPoint TouchCentre(Game::GameObject* object, const Game::Level& level);
// The centre of the named control of the level's HUD; nothing for a control
// the level lacks (a bonus button beyond its bonuses).
std::optional<ScreenPoint> ControlCentre(const std::string& name, const Game::Level& level);
// Posts the action's input; an object or a control gone before its action is
// reported, and nothing is posted.
void Perform(const TraceAction& action, const TraceObserver& observer, const Game::Level& level,
             std::ostream& err);

} // namespace levelplay
