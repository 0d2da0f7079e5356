#pragma once

#include "framework/core/String.h"

namespace MetadataNative {

// "SimpleField", "Field", "Name", "Value", "SimpleList" and "List" in lower
// case, in the order of MetadataReader::NameSlot; filled before the game starts.
extern String ElementNames[6];
void InitElementNames();
void ClearElementNames();

// The current level's metadata file; empty until a level loads.
extern String LevelMetadataPath;

} // namespace MetadataNative
