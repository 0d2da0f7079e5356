#pragma once

#include "framework/anim/C_FilterDesc.h"

#include <cstdint>
#include <string>

// One key of a track. The value is randomised once when the tree starts; the
// base value keeps the file's.
class N_Key {
public:
    virtual ~N_Key() = default;

    float value = 0.0f;
    float baseValue = 0.0f;
    float spread = 0.0f;
    float time = 0.0f;
    // The sound name of a sound key; empty for none.
    std::string text;
    // The colour track's four bytes, byte 0 lowest.
    int32_t extra = 0;
    C_FilterDesc filter;
};
