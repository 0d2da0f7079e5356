#pragma once

#include "flow/GameScreen.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"

#include <cstdint>

namespace Game {

class LevelEditor;

// The chapter map: the 44 level points over the painted chapters, and the
// buttons that start the selected level or return to the main menu.
class Map : public GameScreen {
public:
    // The regular levels; the four bonus levels follow them.
    static constexpr int32_t kRegularLevels = 40;
    static constexpr int32_t kLevelCount = 44;
    static constexpr int32_t kChapterCount = 4;

    Map();

    void Init();
    void OnPointSelected(Handle point);
    void StartLevel(Handle sender);
    void OnReturnToMenu(Handle sender);
    bool AddEditedObject(Handle object) override;
    bool RemoveEditedObject(Handle object) override;

    // The label pictures' language: the first line of data//language.ini
    // when its first label is registered, else "english".
    static String LabelLanguage();
    // The level to preselect from the ratings of levels 1 to 44 (index = level - 1).
    static int32_t PreselectedLevel(const int32_t (&ratings)[kLevelCount]);
    // Whether the level table holds the level; a profile may have opened a
    // level past the table's last, which then counts as locked.
    static bool HasLevelRow(int32_t level);
    // The chapter, 1 to 4, of a level or bonus level.
    static int32_t ChapterOf(int32_t level);

    LevelEditor* levelDescriptor = nullptr;
    Array<Handle> chapters;
    Handle returnButton;
    Handle startButton;
    Array<Handle> points;
    int32_t selectedLevel = 1;

private:
    void CreateDecorations();
    void CreatePoints();
    void CreateButtons();
    void CreatePictures();
    void CreateChapters();
    void SetPointStates();
    void ColourAttractions();
    Handle AddPicture(const String& path, int32_t layer);
};

} // namespace Game
