#pragma once

#include <cstdint>

// A point of whole numbers, as point texts of the data files hold it.
struct IntPoint {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const IntPoint&) const = default;
};
