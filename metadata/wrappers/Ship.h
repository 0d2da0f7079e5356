#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

// Where a ship's wake sits and how it is turned.
using Ship = Wrapper<MetadataNative::Ship>;

} // namespace Game::Metadata
