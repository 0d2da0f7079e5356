#pragma once

#include "platform/window/IconImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// An animated cursor: its pictures and the steps that show them in turn.
struct AniCursor {
    struct Step {
        uint32_t frame = 0;
        uint32_t durationMs = 0;
    };
    std::vector<IconImage> frames;
    std::vector<Step> steps;
};

bool IsAniFile(std::span<const uint8_t> data);

// Reads a RIFF "ACON" file: the "anih" header, the frames (each a cursor
// file) in the "fram" list, and the optional "seq " order and "rate" times
// (in sixtieths of a second).
std::optional<AniCursor> ReadAniFile(std::span<const uint8_t> data, std::string& error);

} // namespace platform
