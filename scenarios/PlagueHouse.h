// STAND-IN until the plague is built: the infected flag and the progress that
// the map objects' readiness and tooltips read.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// A house that plague rats can take.
class PlagueHouse : public MapObject {
public:
    void Infect() { infected = true; }

    bool infected = false;
    // A rat is on its way here.
    bool targeted = false;
    // Its timer over the cost row's period; 0 while infected.
    float progress = 0.0f;
};

} // namespace Game
