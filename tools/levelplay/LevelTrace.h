#pragma once

// The level player: one level of a game folder run headless on the manual
// clock for a stretch of game time, with scripted input, writing what changes
// as trace lines.

#include "framework/main/VideoMode.h"
#include "gamedata/Player.h"
#include "tools/levelplay/TraceScript.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace Game {
class Level;
} // namespace Game

namespace levelplay {

struct TraceRequest {
    // The game folder: game.ini and data/.
    std::string gameFolder;
    int32_t level = 1;
    uint32_t seed = 0;
    uint32_t durationMs = 0;
    // The mode the player plays in (Game::Player::Mode).
    int32_t mode = Game::Player::Normal;
    // The screen's width in points: 1024, or wider as a wide desktop shows
    // the game in full screen (the HUD keeps to the screen's edges).
    int32_t screenWidth = kVirtualWidth;
    // The run stops after the step that wins the level.
    bool untilWon = false;
    // The level is reached as a player reaches it, through the start screen,
    // the main menu, the chapter map and its briefing, each drawn for a
    // moment; what they leave cached stays for the level, as in the game.
    bool throughMenus = false;
    // A frame is drawn every so many milliseconds of play, as well as for
    // each shot (0: only for shots), so that the pictures in use reach the
    // renderer as in play without being read back.
    uint32_t drawEveryMs = 0;
    // In the order given; those of one step happen in this order.
    std::vector<TraceAction> actions;
};

// Runs the level in the game folder, with user and cache folders of its own
// that are removed afterwards, and writes the trace. 0 on success; 2, before
// any step, for a level the table lacks, an unknown object name or key name;
// 1 when the game cannot start or the level fails to load.
int TraceLevel(const TraceRequest& request, std::ostream& out, std::ostream& err);

// The request's player, screen width and seed, then its level loaded without
// its tips, in the running game: how a trace starts, which the level explorer
// repeats so that a trace replays what it played.
Game::Level& EnterLevel(const TraceRequest& request);

// Shows the start screen and the main menu, leaves the menu by Play for the
// chapter map and opens the level's briefing, each for a moment, as a player
// reaches a level.
void PassMenus(int32_t level);

} // namespace levelplay
