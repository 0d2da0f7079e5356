#pragma once

#include "framework/core/String.h"

#include <array>
#include <cstdint>

namespace Game {

// The code words a developer types during a level.
enum class DeveloperWord : int32_t { Resources, Goals, Stars, Clock };

// Every word, as typed (lower case): game.ini [debug] may rename each one.
std::array<String, 4> DeveloperWords();

// The word's kind; false for any other text.
bool FindDeveloperWord(const String& typed, DeveloperWord& word);

} // namespace Game
