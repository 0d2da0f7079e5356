// STAND-IN until fires are built: the settings whose light offset the night
// hover filter reads, and the lit flag that door levers and doors set on
// torches.
#pragma once

#include "metadata/native/ObjectSettings.h"
#include "objects/MapObject.h"

namespace Game {

// A fire or torch placed on a level.
class Fire : public MapObject {
public:
    // Not owned; null without settings.
    MetadataNative::FireSettings* settings = nullptr;
    bool lit = false;
};

} // namespace Game
