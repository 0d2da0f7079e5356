// STAND-IN until experience is built: the points table that the settings load
// fills; awarding points comes with the rest of the experience.
#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/data/OdsTable.h"

#include <cstdint>

namespace Game {

// The experience points of each action, by action key.
class ExpirienceManager : public __BaseClass__ {
public:
    // The table anew from the sheet "expirience" of the settings spreadsheet:
    // each named row's first cell (0 when empty). Without the sheet the table
    // stays empty.
    void Load(const Map<String, OdsTable>& sheets);

    // Points since the program started, and since the current level loaded.
    int32_t runningTotal = 0;
    int32_t levelTotal = 0;
    Map<String, int32_t> points;
};

} // namespace Game
