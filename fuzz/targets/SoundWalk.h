#pragma once

#include "fuzz/support/FuzzTarget.h"

#include "engine/sound/CFileSND.h"

#include <vector>

// Opens the file as the sound system does, reads it through twice (once on
// to its end, once looping past it), as streamed voices do.
inline void ReadSound(const char* name, const uint8_t* data, size_t size)
{
    fuzz::EnterWorkspace();
    fuzz::WriteFile(name, std::string_view(reinterpret_cast<const char*>(data), size));
    auto reader = CFileSND::Create(name);
    if (reader == nullptr || reader->Open(name) != 0) {
        return;
    }
    std::vector<uint8_t> buffer(4096);
    for (int i = 0; i < 64 && reader->BytesRead() < reader->DataSize(); ++i) {
        reader->Read(buffer.data(), uint32_t(buffer.size()), false);
    }
    reader->Rewind();
    for (int i = 0; i < 8; ++i) {
        reader->Read(buffer.data(), uint32_t(buffer.size()), true);
    }
    reader->Close(0);
}
