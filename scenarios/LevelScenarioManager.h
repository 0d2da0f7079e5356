#pragma once

#include "objects/GameObject.h"

namespace Game {

// The rules of a level's own scenario; a level holds at most one, started
// once its placed objects exist.
class LevelScenarioManager : public GameObject {
public:
    virtual void Start() {}
};

} // namespace Game
