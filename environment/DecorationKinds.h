#pragma once

#include "framework/core/String.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

// What a decoration kind shows: full picture paths as loaded, the shadow
// empty where the kind has none.
struct DecorationLook {
    String image;
    String shadow;
    int32_t layer = 0;
    bool mirror = false;
    bool bob = false;
};

// The look of a decoration kind (its type's variant); nothing for a number
// the table does not list.
std::optional<DecorationLook> FindDecorationLook(int32_t kind);
// Every listed kind, ascending.
std::vector<int32_t> DecorationKinds();

} // namespace Game
