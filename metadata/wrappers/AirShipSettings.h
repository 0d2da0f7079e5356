#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

// Where the air ship's hull, sail and balloons sit.
using AirShipSettings = Wrapper<MetadataNative::AirShipSettings>;

} // namespace Game::Metadata
