#pragma once

#include "objects/GameObject.h"

namespace Game {

// The mini-game a level may hold in its mini-game slot.
class MiniGame : public GameObject {
public:
    virtual void Start() = 0;
    virtual bool IsValid() = 0;
    virtual void Activate() = 0;
    virtual void Stop() = 0;
    virtual void Finish() = 0;
};

} // namespace Game
