#pragma once

#include <cmath>

// The graphics code rounds to the nearest integer with halves to even, as the
// processor rounds by default; integer divisions truncate.
inline int grRound(float value)
{
    return static_cast<int>(std::lrint(value));
}
