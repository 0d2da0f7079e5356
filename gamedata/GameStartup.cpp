/*
 * Brings the game from loaded profiles to a splash screen with menu music. Each stage ends by
 * reporting its name to the start-up step log, and later stages use what earlier ones made: the
 * display and volumes need the current player, and the object catalogue needs the list of effect
 * files.
 */
#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/data/DirectoryInfo.h"
#include "framework/main/GameCursor.h"
#include "framework/main/StartupSteps.h"
#include "framework/main/TypedWords.h"
#include "framework/main/VideoMode.h"
#include "framework/media/Resources.h"
#include "gamedata/DeveloperWords.h"
#include "gamedata/ObjectCatalogue.h"
#include "gamedata/Player.h"
#include "gamedata/SoundVolumes.h"
#include "screens/SplashScreen.h"

namespace Game {

namespace {

// The current player's display and volumes, or a new profile's without one.
void ApplyPlayerSettings(const Player* player)
{
    SetFullscreen(player ? player->FullScreen : Player::kDefaultFullScreen);
    ApplyMusicVolume(player ? player->MusicVolume : Player::kDefaultMusicVolume);
    ApplyEffectsVolume(player ? player->EffectsVolume : Player::kDefaultEffectsVolume);
}

} // namespace

void Game::Init()
{
    LoadPlayers(players);
    // A null player is allowed here and gives the default display mode and volumes.
    ApplyPlayerSettings(HandleCast<Player>(currentPlayer).Get());
    EndStartupStep("players and display");
    SetCursorFromFile(String("data\\images\\cursor.cur"));
    // Words are registered once, at start-up, although a lookup reads game.ini afresh.
    for (const String& word : DeveloperWords()) {
        TypedWords::Register(word);
    }
    defaultFont = Resources::GetFont(String("Data\\Fonts\\font.font"));
    CollectAnm2Files(DirectoryInfo::Instance(), animationFiles);
    const CategoryTexts categories = MakeCategoryTexts();
    Array<String> pyroFiles;
    CollectPyroFiles(DirectoryInfo::Instance(), pyroFiles);
    EndStartupStep("cursor, font and file lists");
    BuildObjectCatalogue(pyroFiles, categories);
    EndStartupStep("object catalogue");
    currentScreen = New<SplashScreen>();
    // Both handles start on the splash screen, so the previous screen is set before any change of
    // screen.
    previousScreen = currentScreen;
    ambientSound = NewAmbientSoundManager();
    // Starts after the player's volumes have been applied.
    HandleCast<AmbientSoundManager>(ambientSound)->StartMenuMusic();
    EndStartupStep("splash screen and music");
}

void Game::CollectPyroFiles(const DirectoryInfo& node, Array<String>& paths)
{
    CollectFilesByExtension(node, String(".pyro"), paths);
}

void Game::CollectAnm2Files(const DirectoryInfo& node, Array<String>& paths)
{
    CollectFilesByExtension(node, String(".anm2"), paths);
}

} // namespace Game
