// STAND-IN until fires are built: the settings whose light offset the night
// hover filter reads.
#pragma once

#include "metadata/native/ObjectSettings.h"
#include "objects/GameObject.h"

namespace Game {

// A fire or torch placed on a level.
class Fire : public GameObject {
public:
    // Not owned; null without settings.
    MetadataNative::FireSettings* settings = nullptr;
};

} // namespace Game
