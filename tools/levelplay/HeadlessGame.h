#pragma once

// The whole game without anyone at the screen: started as the main loop
// starts it, but on the manual clock and with the steps driven from outside,
// and input posted as the window would post it. The level tests and the
// level player share it.
//
// The caller provides the working folder (game.ini and data/) as the current
// folder, the user and cache folders, and the offscreen video driver.

#include <cstdint>
#include <string>

namespace Game {
class Level;
} // namespace Game

namespace levelplay {

// One update step of the game, in milliseconds.
constexpr uint32_t kStepMs = 17;

// Manual clock at 0, the global tables, the hidden window, the game's start-up
// and its first frame, which starts the graphics. False when no window can be
// made; nothing is then left to stop. A start that ends early (AppExit,
// ProgramError) is stopped before its exception goes on.
bool StartGame();
// What a start decodes and the graphics context are kept for the next start
// in the process: a headless program starts the game again and again on the
// same data and driver. StartGame asks for it itself.
void KeepBetweenStarts();
// Ends the game and the window and drops input still waiting, so that the
// next start gets none of it; the system clock is back.
void StopGame();

// Shows the game as full screen on a desktop of that width and 768 points
// high does, before the first screen that depends on it is made.
void WidenScreen(int32_t width);

// Makes level n the current screen as the screen switch does (load, then the
// walk map's refresh); n needs a row in the level table.
Game::Level& LoadLevel(int32_t number);
// Takes the level's tips away before its first update: scripted input
// addresses the map, and a shown tip would take it.
void DropTutorial(Game::Level& level);
// The current level; throws std::runtime_error when there is none.
Game::Level& CurrentLevel();

// One step: the clock moves on, the posted input is handled, the game
// updates. Then the frame is drawn; without drawing, the current screen's
// objects still take the depth order a drawn frame would give them, since
// the picking and the update order follow it.
void Step(bool draw);

// Pointer messages at a virtual-screen point, handled on the next step.
void PostMove(int x, int y);
// A press and release of the left (or right) button.
void PostClick(int x, int y, bool right);
// A press and release of the key of that SDL name; false for no such key.
bool PostKey(const std::string& name);
// Characters typed, as the text input of the window gives them.
void PostText(const std::string& text);
// Whether SDL knows a key of that name.
bool IsKeyName(const std::string& name);

} // namespace levelplay
