#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"

#include <cstdint>

// A comparison of two handles: negative, 0 or positive.
using HandleComparison = int (*)(const Handle& a, const Handle& b);

// The game's recursive quicksort of handles between first and last, both
// included, on the middle element; equal elements keep the order this scheme
// gives them.
void SortHandles(Array<Handle>& items, int32_t first, int32_t last, HandleComparison compare);
