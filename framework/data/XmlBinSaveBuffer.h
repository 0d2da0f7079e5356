#pragma once

#include "framework/core/WString.h"

#include <array>
#include <cstddef>
#include <cstdint>

class ReplacingFile;

// The XmlBin writer's output: little-endian fields gathered in a 1,024-byte
// buffer, which goes to the file whenever the next field would not fit and
// at Flush.
class XmlBinSaveBuffer {
public:
    explicit XmlBinSaveBuffer(ReplacingFile& file) : m_file(file) {}

    void U8(uint8_t value);
    void U16(uint16_t value);
    void I32(int32_t value);
    // The units, then a 0 unit.
    void Units(const WString& text);
    void Flush();

private:
    void Put(const uint8_t* bytes, size_t n);

    ReplacingFile& m_file;
    std::array<uint8_t, 1024> m_buffer{};
    size_t m_used = 0;
};
