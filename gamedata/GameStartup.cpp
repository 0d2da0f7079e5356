// STAND-IN until the game's start-up initialisation exists: the start-up steps the
// framework relies on, with the demo content's first screen.
#include "engine/config/Config.h"
#include "flow/Game.h"
#include "framework/data/DirectoryInfo.h"
#include "framework/main/GameCursor.h"
#include "framework/main/TypedWords.h"
#include "framework/main/VideoMode.h"
#include "framework/media/SoundManager.h"
#include "gamedata/ObjectCatalogue.h"
#include "screens/SplashScreen.h"

namespace Game {

namespace {

// Without player profiles the game.ini setting stands in for the player's.
void ApplyDisplayAndVolumes()
{
    SetFullscreen(appConfigGetBool("main", "FullScreen", false));
    if (SoundManager* sounds = SoundManager::Instance) {
        sounds->SetMusicVolume(0.5f);
        sounds->SetEffectsVolume(1.0f);
    }
}

void BuildCatalogue()
{
    Array<String> pyroFiles;
    CollectFilesByExtension(DirectoryInfo::Instance(), String(".pyro"), pyroFiles);
    BuildObjectCatalogue(pyroFiles, MakeCategoryTexts());
}

} // namespace

void Game::LoadSettings() {}

void Game::Init()
{
    ApplyDisplayAndVolumes();
    SetCursorFromFile(String("data\\images\\cursor.cur"));
    for (const char* word : {"qorpdubelk", "trelkomb", "pimbertoxul", "hulfrodex"}) {
        TypedWords::Register(String(word));
    }
    BuildCatalogue();
    currentScreen = NewSplashScreen();
    previousScreen = currentScreen;
}

} // namespace Game
