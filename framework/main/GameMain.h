#pragma once

#include "framework/core/Handle.h"
#include "framework/core/String.h"

class Renderer;

namespace Game {
class Game;
}

// The controller: its block in the object table and the object in it.
extern Handle gGameHandle;
extern Game::Game* gGame;
// The game's one 2D renderer, between GameInit and the end of the game data.
extern Renderer* gRenderer;

// Set by the quit screen; the next frame then closes the program.
extern bool gQuitRequested;

// The engine's callbacks: start-up after the engine's, one main-loop pass
// (non-zero closes the program) and the end before the engine's.
void GameInit();
int GameFrame();
void GameDone();

// The media, tables and first screen, in their fixed order.
void LoadGameData();
// Everything LoadGameData made, in its fixed order.
void ReleaseGameData();

// Allocates the controller's block and constructs the controller in it.
void CreateGame();
// Runs the controller's destructor and leaves its block.
void DestructGame();
// Frees the controller's block without a second destructor run.
void ReleaseGameBlock();

// The start values of the frame and input state, taken when the game data
// loads: no keys held, windowed, no change pending, steps counted from now.
void ResetFrameState();

// On every screen change: the render-target cache starts empty and the
// particle files nothing uses go.
void ResetRenderTargets();
// On every screen change: frame images and images that only the caches hold go.
void PurgeUnusedResources();
