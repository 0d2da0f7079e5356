// STAND-IN until the comics are built: a click asks for the comic's next code.
#pragma once

#include "framework/core/String.h"
#include "screens/StandInScreen.h"

#include <cstdint>

namespace Game {

class Commix : public StandInScreen {
public:
    Commix(const String& path, int32_t next) : StandInScreen(WString(path), next) {}
};

} // namespace Game
