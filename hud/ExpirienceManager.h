#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/data/OdsTable.h"

#include <cstdint>

namespace Game {

// The experience points of each action, by action key, and what has been
// awarded: the player's experience in the selected mode and two running
// counts that the level-completed dialog shows. The controller owns the one
// manager for the whole run.
class ExpirienceManager : public __BaseClass__ {
public:
    // The table anew from the sheet "expirience" of the settings spreadsheet:
    // each named row's first cell (0 when empty). Without the sheet the table
    // stays empty.
    void Load(const ::Map<String, OdsTable>& sheets);
    // The key's points to the current player's stats of the selected mode
    // and to both totals; a key the table lacks (exact, case-sensitive)
    // awards nothing. Without a current player only the totals count.
    void AddExperience(const String& key);

    // Points since the program started, and since the current level loaded.
    int32_t runningTotal = 0;
    int32_t levelTotal = 0;
    ::Map<String, int32_t> points;
};

} // namespace Game
