#pragma once

#include "framework/core/Handle.h"

namespace Game {
class Game;
}

// The controller: its block in the object table and the object in it.
extern Handle gGameHandle;
extern Game::Game* gGame;

// Set by the quit screen; the next frame then closes the program.
extern bool gQuitRequested;

// Allocates the controller's block and constructs the controller in it.
void CreateGame();
// Runs the controller's destructor and leaves its block.
void DestructGame();
// Frees the controller's block without a second destructor run.
void ReleaseGameBlock();

// The start values of the frame and input state, taken when the game data
// loads: no keys held, windowed, no change pending, steps counted from now.
void ResetFrameState();

// One pass of the main loop: a pending video-mode change, then the steps that
// are due. Non-zero closes the program.
int GameFrame();
