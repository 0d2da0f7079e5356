#pragma once

#include <cstdint>
#include <memory>

#include "platform/sound/SoundTypes.h"

// A sound file turned into PCM: its format, the size of its PCM data and how
// much of it has been delivered since the last rewind.
class CFileSND {
public:
    virtual ~CFileSND() = default;

    // 0 on success. Opening again closes the file opened before.
    virtual int Open(const char* path) { return 1; }
    virtual void Rewind() {}
    // Fills size bytes: the data, then with loop its start again, else zeros.
    // The count returned is the reader's own (see each reader).
    virtual uint32_t Read(void* destination, uint32_t size, bool loop) { return 0; }
    // Closes the file and returns value.
    virtual int Close(int value) { return value; }

    // A reader for a .wav or .ogg path (any case), not yet opened; null for
    // any other ending.
    static std::unique_ptr<CFileSND> Create(const char* path);

    const platform::WaveFormat& Format() const { return m_format; }
    uint32_t DataSize() const { return m_dataSize; }
    uint32_t BytesRead() const { return m_bytesRead; }

protected:
    platform::WaveFormat m_format{};
    uint32_t m_dataSize = 0;
    uint32_t m_bytesRead = 0;
};
