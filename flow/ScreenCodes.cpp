/*
 * Turns integer codes into screens and carries out the switch between them. SetScreen first
 * corrects a code that has no level row, then decides from the old screen's type and the code
 * whether sounds stop and resources are purged, and only then replaces the screen. The named codes
 * and the comics are matched before the rest is split at FirstLevel, since they lie above it and
 * would pass for levels.
 */
#include "flow/ScreenCodes.h"

#include "engine/config/Log.h"
#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/SoundManager.h"
#include "objects/GameObject.h"
#include "screens/BriefingScreen.h"
#include "screens/Commix.h"
#include "screens/MainMenu.h"
#include "screens/Map.h"
#include "screens/QuitScreen.h"
#include "screens/ScoresScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartScreen.h"
#include "units/navigation/LevelMap.h"

namespace Game {

namespace {

// Indexed by the result of ComicIndex, so the entries follow the order of the comic codes.
constexpr const char* kComicFiles[ScreenCode::ComicCount] = {
    "data\\comics\\01_01.anm2", "data\\comics\\02_01.anm2", "data\\comics\\03_01.anm2",
    "data\\comics\\04_01.anm2", "data\\comics\\05_01.anm2",
};
// The chapter map's codes that neither stop the music nor purge: briefings
// and levels.
constexpr int32_t kMapKeepFirst = -3;
constexpr int32_t kMapKeepLast = 200;

bool InRange(int32_t code, int32_t first, int32_t last)
{
    return code >= first && code <= last;
}

// False for a null screen, so a switch with no old screen stops the sounds and purges.
template <class T> bool Is(const GameScreen* screen)
{
    return dynamic_cast<const T*>(screen) != nullptr;
}

// The comic number (0 to 4) of a code from first on, -1 outside.
int32_t ComicIndex(int32_t code, int32_t first)
{
    // With first at 3001, code 3003 gives 2 and 3006 gives -1.
    return InRange(code, first, first + ScreenCode::ComicCount - 1) ? code - first : -1;
}

Handle NewComic(int32_t index, int32_t nextCode)
{
    return New<Commix>(String(kComicFiles[index]), nextCode);
}

bool IsBriefingCode(int32_t code)
{
    return code < ScreenCode::FirstLevel;
}

// A level or briefing code must name a row of the level table; without one
// the chapter map opens, so that a bad code cannot end the program.
int32_t CodeWithLevelRow(int32_t code)
{
    if (!IsLevelCode(code) && !IsBriefingCode(code)) {
        return code;
    }
    // Code 105 and briefing code 5 both mean level 5. Codes 80 to 100 come out as -20 to 0 and so
    // lead to the chapter map.
    const int32_t level = IsLevelCode(code) ? code - ScreenCode::LevelOffset : code;
    if (level >= 1 && level <= gGame->levelsInfo.Count()) {
        return code;
    }
    LogPrintf("Screen code %d names no level in the level table; the chapter map opens instead",
              code);
    return ScreenCode::ChapterMap;
}

} // namespace

bool IsMenuCode(int32_t code)
{
    switch (code) {
    case ScreenCode::Start:
    case ScreenCode::MainMenu:
    case ScreenCode::Scores:
    case ScreenCode::ChapterMap:
    case ScreenCode::Quit:
        return true;
    default:
        return ComicIndex(code, ScreenCode::ChapterComic) >= 0 ||
               ComicIndex(code, ScreenCode::MenuComic) >= 0;
    }
}

bool IsLevelCode(int32_t code)
{
    // Without the second test the main menu's 1000 would count as level 900.
    return code >= ScreenCode::FirstLevel && !IsMenuCode(code);
}

// The old screen's type picks the one rule that applies; a type not listed here always stops the
// sounds.
bool KeepsSounds(const GameScreen* old, int32_t code)
{
    if (Is<SplashScreen>(old)) {
        return code == ScreenCode::Start;
    }
    if (Is<StartScreen>(old)) {
        return code == ScreenCode::MainMenu;
    }
    if (Is<MainMenu>(old)) {
        return code == ScreenCode::ChapterMap || code == ScreenCode::Quit ||
               InRange(code, ScreenCode::MenuComic, 4999);
    }
    if (Is<Map>(old)) {
        // Codes from 80 to 2999 other than the main menu stop the sounds, so entering level 5 by
        // code 105 does.
        return code == ScreenCode::MainMenu || code < ScreenCode::FirstLevel || code >= 3000;
    }
    if (Is<Commix>(old)) {
        return code == ScreenCode::MainMenu || code == ScreenCode::ChapterMap ||
               InRange(code, kMapKeepFirst, kMapKeepLast);
    }
    return false;
}

bool PurgesAfterSwitch(const GameScreen* old, int32_t code)
{
    if (Is<BriefingScreen>(old)) {
        return false;
    }
    // From the map, code 105 skips the purge while code 201 is past the range and purges.
    return !(Is<Map>(old) && InRange(code, kMapKeepFirst, kMapKeepLast));
}

Handle NewScreenFor(int32_t code)
{
    switch (code) {
    case ScreenCode::Start:
        return New<StartScreen>();
    case ScreenCode::MainMenu:
        return New<MainMenu>();
    case ScreenCode::Scores:
        return New<ScoresScreen>();
    case ScreenCode::ChapterMap:
        return New<Map>();
    case ScreenCode::Quit:
        return New<QuitScreen>();
    default:
        break;
    }
    if (const int32_t comic = ComicIndex(code, ScreenCode::ChapterComic); comic >= 0) {
        // The first chapter's comic leads to level 1's briefing.
        return NewComic(comic, comic == 0 ? 1 : ScreenCode::ChapterMap);
    }
    if (const int32_t comic = ComicIndex(code, ScreenCode::MenuComic); comic >= 0) {
        return NewComic(comic, ScreenCode::MainMenu);
    }
    if (code >= ScreenCode::FirstLevel) {
        return New<Level>(code - ScreenCode::LevelOffset);
    }
    return New<BriefingScreen>(code);
}

void Game::SetScreen(int32_t code)
{
    // Has to come first, because the sound, purge and music decisions below must see the code that
    // is really opened.
    code = CodeWithLevelRow(code);
    const GameScreen* old = ObjectAs<GameScreen>(currentScreen);
    if (!KeepsSounds(old, code)) {
        if (SoundManager::Instance) {
            SoundManager::Instance->StopAll();
        }
        if (auto* ambient = ObjectAs<AmbientSoundManager>(ambientSound)) {
            ambient->StopAll();
        }
    }
    // Decided now because old may point to a destroyed screen once currentScreen is assigned.
    const bool purge = PurgesAfterSwitch(old, code);
    // When a level is left, this handle refers to the same object as currentScreen and would keep
    // it alive past the assignment below.
    currentLevel.Release();
    focus.Release();
    // The new screen exists before the old one goes; with nothing else
    // holding the old one, this assignment destroys it, before a level loads.
    currentScreen = NewScreenFor(code);
    if (auto* level = ObjectAs<Level>(currentScreen)) {
        // Set before Load, so Level::Current already finds the new level while it loads.
        currentLevel = currentScreen;
        level->Load();
        if (auto* map = ObjectAs<LevelMap>(level->levelMap)) {
            map->Refresh(true, false);
        }
    }
    if (IsMenuCode(code)) {
        if (auto* ambient = ObjectAs<AmbientSoundManager>(ambientSound)) {
            ambient->StartMenuMusic();
        }
    }
    // Comes last, so that what the new screen and its loaded level hold is already referenced and
    // survives the purge.
    if (purge) {
        ResetRenderTargets();
        PurgeUnusedResources();
    }
}

} // namespace Game
