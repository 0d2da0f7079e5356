#pragma once

#include "buildings/FoodSource.h"

namespace Game {

// A mushroom field: a food source with the berry bush's row, full from the
// start.
class Mushrooms : public FoodSource {
public:
    Mushrooms();

    void Init();
};

} // namespace Game
