#pragma once

#include <cstdint>

// The 256-entry palette of 3-byte entries in which entry i is (i, i, i); it
// stands in for a missing palette in every 8-bit path.
const uint8_t* GreyRamp();
