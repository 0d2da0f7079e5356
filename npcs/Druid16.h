#pragma once

#include "npcs/NPC.h"

namespace Game {

// A druid who waits to be talked to from the start.
class Druid16 : public NPC {
public:
    Druid16();

    void Init();
    void FinishTalk() override;
};

} // namespace Game
