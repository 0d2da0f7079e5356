#pragma once

#include "flow/GameBase.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/media/Font.h"
#include "framework/render/Image.h"
#include "framework/render/Matrix4.h"
#include "gamedata/LevelsInfo.h"
#include "gamedata/PlayersFile.h"
#include "gamedata/StringsInfo.h"
#include "objects/ObjectsInfo.h"

#include <cstdint>

class DirectoryInfo;
class Renderer;
class SoundInstance;

namespace Game {

// The controller: the one game object that lives for the whole run. It owns
// the current screen and the half-second fade through which screens change.
class Game : public GameBase {
public:
    // pendingScreen when no screen code waits.
    static constexpr int32_t kNoScreen = -65536;

    Game();
    // Keeps the full-screen flag in the current player and saves the profiles.
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void InitRuntime();
    // Reads the settings and translation sheets.
    void LoadSettings();
    // The start-up: profiles, display and sound settings, cursor, developer
    // words and the first screen.
    void Init();
    void SavePlayers();

    // One fixed update step: the fade, the screen and the hover replay.
    void Update(float dt);
    // The screen, the fade overlay over it, then the batch flushed.
    void Draw(Renderer* renderer);
    // The virtual screen onto the target: (0, 0) the top-left corner, y down.
    static Matrix4 ScreenMatrix(const Renderer& renderer);
    // Replaces the current screen at the fade's switch point.
    void SetScreen(int32_t code);
    // Asks for another screen: the fade starts (again) from 0 and the last
    // request wins.
    void RequestScreen(int32_t code);
    // A key press; ignored while a screen transition runs.
    void OnKeyDown(int32_t key, int32_t flags);
    // A registered typed word was completed.
    void OnTypedCode(const String& word);
    void OnVideoModeChanged(bool fullScreen);
    // The play joins the ambient sound manager's notices, when there is one.
    void AddNoticeSound(const ResourceRef<SoundInstance>& play);
    // No notice of the ambient sound manager holds the effect channel; free
    // without a manager.
    bool IsEffectChannelFree();

    // Released in the reverse of this order, after the profiles are saved.
    Handle focus;
    ResourceRef<Font> defaultFont;
    LevelsInfo levelsInfo;
    // A second reference to the current screen, refreshed after every step.
    Handle previousScreen;
    Handle currentScreen;
    // -1 while no screen transition runs, 0 to 1 during one.
    float fade = -1.0f;
    Handle currentLevel;
    Handle currentPlayer;
    Array<Handle> players;
    PlayersFileState playersFile;
    int32_t nextObjectId = 1;
    int32_t pendingScreen = kNoScreen;
    Handle mainMenu;
    Handle ambientSound;
    Handle experience;
    // Six shared curves, in a fixed order that their users index.
    Array<Handle> splines;
    // Large pictures the start screen read, kept for the whole run.
    Array<ResourceRef<Image>> preloadedImages;
    Array<String> animationFiles;

    // --- Game data: the profile file, the files the start-up gathers, and
    // the tables beside levelsInfo.

    // Reads players.xml into the list and sets the current player.
    void LoadPlayers(Array<Handle>& list);
    // Append the paths of every ".pyro" or ".anm2" file of the folder and its
    // sub-folders, a folder's files before those of its sub-folders.
    static void CollectPyroFiles(const DirectoryInfo& node, Array<String>& paths);
    static void CollectAnm2Files(const DirectoryInfo& node, Array<String>& paths);

    ObjectsInfo objectsInfo;
    StringsInfo stringsInfo;

private:
    void DrawFadeOverlay(Renderer* renderer) const;
    // True when Escape was taken by the level: demolition mode, a dialog of
    // the pause menu or the pause menu itself.
    bool OnLevelEscape(int32_t flags);
    void PassKeyToFocus(int32_t key, int32_t flags) const;
};

} // namespace Game
