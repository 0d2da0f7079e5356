#pragma once

#include <array>
#include <cstdint>

#include "engine/sound/CFileSND.h"

class cFileBase;

// PCM from a RIFF WAVE file: the "fmt " chunk first, then the first "data"
// chunk before the end that the RIFF header gives.
class CFileWAV : public CFileSND {
public:
    ~CFileWAV() override;

    int Open(const char* path) override;
    void Rewind() override;
    // Counts only bytes from the file; zeros after the end are not counted.
    uint32_t Read(void* destination, uint32_t size, bool loop) override;
    int Close(int value) override;

private:
    struct ChunkHeader {
        std::array<char, 4> id{};
        uint32_t size = 0;
    };

    bool ReadRiffHeader();
    bool ReadFormatChunk();
    bool ReadChunkHeader();
    bool FindDataChunk();
    bool SkipBytes(uint32_t count);

    ChunkHeader m_riff;
    std::array<char, 4> m_formType{};
    ChunkHeader m_chunk;
    cFileBase* m_file = nullptr;
    uint32_t m_dataStart = 0;
};
