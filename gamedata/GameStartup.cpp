#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "framework/data/DirectoryInfo.h"
#include "framework/main/GameCursor.h"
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
    ApplyPlayerSettings(HandleCast<Player>(currentPlayer).Get());
    SetCursorFromFile(String("data\\images\\cursor.cur"));
    for (const String& word : DeveloperWords()) {
        TypedWords::Register(word);
    }
    defaultFont = Resources::GetFont(String("Data\\Fonts\\font.font"));
    CollectAnm2Files(DirectoryInfo::Instance(), animationFiles);
    const CategoryTexts categories = MakeCategoryTexts();
    Array<String> pyroFiles;
    CollectPyroFiles(DirectoryInfo::Instance(), pyroFiles);
    BuildObjectCatalogue(pyroFiles, categories);
    currentScreen = NewSplashScreen();
    previousScreen = currentScreen;
    ambientSound = NewAmbientSoundManager();
    HandleCast<AmbientSoundManager>(ambientSound)->StartMenuMusic();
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
