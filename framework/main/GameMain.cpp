#include "framework/main/GameMain.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/FixedSteps.h"
#include "framework/main/GameInput.h"
#include "framework/main/VideoMode.h"

Handle gGameHandle;
Game::Game* gGame = nullptr;
bool gQuitRequested = false;

void CreateGame()
{
    gGameHandle.Attach(ObjectTable::Instance->Allocate(sizeof(Game::Game)));
    gGame = ConstructInEntry<Game::Game>(gGameHandle.Index());
}

void DestructGame()
{
    gGame->~Game();
}

void ReleaseGameBlock()
{
    gGameHandle.ReleaseBlock();
    gGame = nullptr;
}

void ResetFrameState()
{
    ClearKeyStates();
    gVideoMode.fullScreen = false;
    gVideoMode.pending = false;
    gFrameClock = {FrameClockNow(), false};
    gQuitRequested = false;
    gPointerPosition = kNoPointer;
}

int GameFrame()
{
    ApplyPendingVideoMode();
    UpdateFixedSteps();
    return gQuitRequested ? 1 : 0;
}
