#pragma once

#include "framework/core/Handle.h"

#include <cstdint>

namespace Game {

class GameScreen;

// The integers by which screens are requested. Any other code of 80 and up is
// a level (number = code - 100); below 80 it is that level's briefing.
namespace ScreenCode {
constexpr int32_t Start = 666;
constexpr int32_t MainMenu = 1000;
constexpr int32_t Scores = 1001;
constexpr int32_t ChapterMap = 2000;
// 3001 to 3005: the chapter comics; 3001 leads to level 1's briefing, the
// others back to the chapter map.
constexpr int32_t ChapterComic = 3001;
// 4001 to 4005: the same comics shown from the main menu, which they return to.
constexpr int32_t MenuComic = 4001;
constexpr int32_t ComicCount = 5;
constexpr int32_t Quit = 9999;
constexpr int32_t FirstLevel = 80;
constexpr int32_t LevelOffset = 100;
} // namespace ScreenCode

// The codes of the screens in the code table; each switches to the menu music.
bool IsMenuCode(int32_t code);
// Codes that make a level screen.
bool IsLevelCode(int32_t code);
// Whether the playing sounds go on from the screen old (null: none) to the
// screen of code.
bool KeepsSounds(const GameScreen* old, int32_t code);
// Whether render targets are reset and unreferenced resources purged after
// leaving old for code.
bool PurgesAfterSwitch(const GameScreen* old, int32_t code);
// A new screen for the code.
Handle NewScreenFor(int32_t code);

} // namespace Game
