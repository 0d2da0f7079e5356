/*
 * Carries the game from start to end. GameInit brings up the engine, controller and renderer, then
 * LoadGameData fills in the media and tables; GameFrame does one pass of mode change, fixed steps
 * and drawing; GameDone takes it all down again. The steps meet through globals such as gGame,
 * gRenderer and the Instance pointers, so each must run after the step that sets what it uses.
 */
#include "framework/main/GameMain.h"

#include "descriptors/EditorsManager.h"
#include "engine/app/App.h"
#include "engine/app/AppCursor.h"
#include "engine/app/AppExit.h"
#include "engine/app/AppMessages.h"
#include "engine/config/Config.h"
#include "engine/graphics/Graphics.h"
#include "engine/particles/ParticleKit.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/FixedSteps.h"
#include "framework/main/GameInput.h"
#include "framework/main/StartupSteps.h"
#include "framework/main/TypedWords.h"
#include "framework/main/VideoMode.h"
#include "framework/media/ParticleLibrary.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundManager.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/RenderTargetCache.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "hud/GoalTextTable.h"
#include "metadata/Metadata.h"
#include "platform/system/MessageBox.h"

#include <string>

Handle gGameHandle;
Game::Game* gGame = nullptr;
Renderer* gRenderer = nullptr;
bool gQuitRequested = false;

namespace {

constexpr uint32_t kEngineVersion = 0x20101;

// Installed as gVideoDevice.init, so it runs for the first mode choice and again for each later
// change.
int StartGraphics(int width, int height, int bits, bool fullScreen, int sync)
{
    return grInit(width, height, bits, fullScreen, sync);
}

// Without its pictures the game can show nothing: the player is told which
// file is damaged, and the start ends.
void LoadAnimationList()
{
    if (LoadSpriteAnimations()) {
        return;
    }
    const std::string text = std::string("The game's data are damaged: its animation list ") +
                             kSpriteAnimationList + " cannot be read, so the game cannot start.";
    appWarning(text.c_str(), "Kelvors", platform::MB_OK | platform::MB_ICONERROR);
    // Leaves LoadGameData at once, so neither the settings nor the controller's Init run without
    // animations.
    throw AppExit(text.c_str(), 1);
}

void LoadDescriptorFiles()
{
    for (const char* file : {"Data\\settings\\editors.bin", "Data\\settings\\texts.bin",
                             "Data\\settings\\objects.bin"}) {
        Game::gEditorsManager->LoadEditorsFile(String(file));
    }
}

void ResetRenderTargetCache()
{
    if (gRenderer) {
        gRenderer->GetRenderTargetCache()->Reset();
    }
}

void CollectParticleFiles()
{
    if (ParticleLibrary::Instance) {
        ParticleLibrary::Instance->CollectUnused();
    }
}

void ReleaseParticleLibrary()
{
    // The files go before the kit that made them.
    delete ParticleLibrary::Instance;
    // CollectParticleFiles tests this pointer and does nothing once it is null.
    ParticleLibrary::Instance = nullptr;
    grFreeParticleLibrary();
}

// A change asked for since the last frame: the new mode, an empty render-target
// cache, then the controller hears of it.
void ApplyVideoModeChange()
{
    if (!gVideoMode.pending) {
        return;
    }
    ChooseVideoMode(gVideoMode.fullScreen);
    // Cleared before the listener runs, so a SetFullscreen call made from there stays pending for
    // the next frame.
    gVideoMode.pending = false;
    ResetRenderTargets();
    gVideoMode.listener.Invoke(gVideoMode.fullScreen);
}

} // namespace

void GameInit()
{
    appTavoEngineInit(kEngineVersion);
    // Must be in place before the first SetFullscreen: the default call starts nothing, yet the
    // mode would count as chosen.
    gVideoDevice.init = StartGraphics;
    CreateGame();
    InitEaseCurves();
    BuildGoalTextTable();
    gRenderer = new Renderer();
    EndStartupStep("controller");
    LoadGameData();
    appSetIcon(appLoadProgramIcon(), platform::ICON_BIG);
}

void LoadGameData()
{
    grLoadParticleLibrary();
    // Wraps the kit loaded just above, so the two lines cannot change places.
    ParticleLibrary::Instance = new ParticleLibrary(grGetParticleLibrary());
    EndStartupStep("particle kit");
    // The pointer is not kept here; ReleaseGameData deletes the manager through
    // SoundManager::Instance.
    new SoundManager();
    EndStartupStep("sound script");
    // Comes before the settings and Init, so that a full-screen change or quit requested there is
    // not wiped.
    ResetFrameState();
    Game::gEditorsManager = new Game::EditorsManager();
    // Empties the word list, so words can be registered only after this point.
    TypedWords::Reset();
    MetadataNative::LoadMetadata();
    EndStartupStep("metadata");
    LoadDescriptorFiles();
    EndStartupStep("descriptor files");
    LoadAnimationList();
    EndStartupStep("animation list");
    gGame->LoadSettings();
    EndStartupStep("settings");
    gGame->Init();
}

int GameFrame()
{
    // Done before the steps and the drawing, so one frame never mixes two modes.
    ApplyVideoModeChange();
    UpdateFixedSteps();
    // A pass without a step presents nothing, and EndFrame runs only after a BeginFrame that
    // succeeded.
    if (gFrameClock.stepped && gRenderer && gRenderer->BeginFrame()) {
        gGame->Draw(gRenderer);
        gRenderer->EndFrame(false);
        grPresent(nullptr, nullptr);
    }
    // Read last, so a quit requested during this pass already closes the program.
    return gQuitRequested ? 1 : 0;
}

void GameDone()
{
    // The destructor runs while the renderer, images and sounds still exist; the block itself is
    // freed near the end of ReleaseGameData.
    DestructGame();
    ReleaseGameData();
    grDone(false);
}

void ReleaseGameData()
{
    // A start that ended early may have made no renderer yet.
    ResetRenderTargetCache();
    if (gRenderer) {
        gRenderer->GetRenderTargetCache()->ReleaseAtlas();
    }
    CollectParticleFiles();
    Resources::Clear();
    if (gRenderer) {
        gRenderer->Reset();
    }
    ReleaseParticleLibrary();
    delete SoundManager::Instance;
    delete Game::gEditorsManager;
    Game::gEditorsManager = nullptr;
    delete gRenderer;
    gRenderer = nullptr;
    ReleaseGameBlock();
    // The listener holds an uncounted table index, and Invoke casts whatever block it finds there,
    // so the index must not outlive its owner.
    gVideoMode.listener = VideoModeListener();
}

void ResetRenderTargets()
{
    ResetRenderTargetCache();
    CollectParticleFiles();
}

void PurgeUnusedResources()
{
    Resources::PurgeUnused(gRenderer);
}

void CreateGame()
{
    gGameHandle.Attach(ObjectTable::Instance->Allocate(sizeof(Game::Game)));
    gGame = ConstructInEntry<Game::Game>(gGameHandle.Index());
}

void DestructGame()
{
    if (gGame) {
        // gGame stays set until ReleaseGameBlock, so this must run only once per controller.
        gGame->~Game();
    }
}

void ReleaseGameBlock()
{
    gGameHandle.ReleaseBlock();
    gGame = nullptr;
}

void ResetFrameState()
{
    ClearKeyStates();
    // The chosen flag is left alone: graphics that have already started still count as started.
    gVideoMode.fullScreen = false;
    gVideoMode.pending = false;
    gFrameClock = {FrameClockNow(), false};
    gQuitRequested = false;
    gPointerPosition = kNoPointer;
}
