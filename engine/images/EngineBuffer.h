#pragma once

#include <cstdint>
#include <memory>

#include "engine/config/Log.h"

struct EngineBufferFree {
    void operator()(uint8_t* block) const { EngineFree(block); }
};

// A block from the engine's heap (FileLoad's buffers among them), freed with
// EngineFree.
using EngineBuffer = std::unique_ptr<uint8_t, EngineBufferFree>;

inline EngineBuffer AdoptEngineBuffer(void* block)
{
    return EngineBuffer(static_cast<uint8_t*>(block));
}
