#pragma once

#include "framework/core/Array.h"

#include <cstdint>

namespace Game {

class Player;

// The last chapter level; the bonus levels 41 to 44 follow it.
constexpr int32_t kLastChapterLevel = 40;

// A won level's result in the player's stats of the selected mode: the best
// rating and points and the shortest time of level n (1 to 44), the next
// chapter level opened below 40, and the chapter's bonus level opened once its
// ten levels all hold three stars. Appends the numbers of the levels whose
// record changed, ascending. A level outside 1..44 is a ProgramError.
void RecordLevelResult(Player& player, int32_t level, int32_t stars, int32_t points, float time,
                       Array<int32_t>& changed);

} // namespace Game
