#pragma once

#include <cstdint>

namespace Game {

// Where a worker stands to work on, or enters, an object of a kind.
struct DescriptorPoint {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Orientation = 4;
    bool Flag = false; // not stored in descriptor files

    bool operator==(const DescriptorPoint&) const = default;
};

} // namespace Game
