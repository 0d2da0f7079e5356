// STAND-IN until the game controller exists: the fields and calls the frame and input routing use.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/media/Font.h"
#include "gamedata/LevelsInfo.h"
#include "gamedata/StringsInfo.h"
#include "objects/ObjectsInfo.h"

#include <cstdint>

class DirectoryInfo;
class Renderer;

namespace Game {

// The controller: the one game object that lives for the whole run.
class Game : public __BaseClass__ {
public:
    Game();

    // Reads the settings and translation sheets.
    void LoadSettings();
    // The start-up: display and sound settings, cursor, developer words and
    // the first screen.
    void Init();

    // One fixed update step.
    void Update(float dt);
    void Draw(Renderer* renderer);
    // A key press; ignored while a screen transition runs.
    void OnKeyDown(int32_t key, int32_t flags);
    // A registered typed word was completed.
    void OnTypedCode(const String& word);
    void OnVideoModeChanged(bool fullScreen);

    // The object that receives key presses and typed characters.
    Handle focus;
    Handle currentScreen;
    Handle previousScreen;
    // -1 while no screen transition runs, 0 to 1 during one.
    float fade = -1.0f;

    // --- Game data: the tables, the profiles and what the start-up gathers.

    // Reads players.xml into the list and sets the current player.
    void LoadPlayers(Array<Handle>& list);
    // Writes players.xml whole from the list and the current player.
    void SavePlayers();
    // Append the paths of every ".pyro" or ".anm2" file of the folder and its
    // sub-folders, a folder's files before those of its sub-folders.
    static void CollectPyroFiles(const DirectoryInfo& node, Array<String>& paths);
    static void CollectAnm2Files(const DirectoryInfo& node, Array<String>& paths);

    ObjectsInfo objectsInfo;
    LevelsInfo levelsInfo;
    StringsInfo stringsInfo;
    Array<Handle> players;
    Handle currentPlayer;
    // The font formatted texts use.
    ResourceRef<Font> defaultFont;
    // Every ".anm2" file of the data folders, searched later by file title.
    Array<String> animationFiles;
    Handle ambientSound;
    Handle experience;
};

} // namespace Game
