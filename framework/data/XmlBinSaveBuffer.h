#pragma once

#include "framework/core/WString.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

// The XmlBin writer's output: little-endian fields gathered in a 1,024-byte
// buffer, which goes to the sink (a file, or memory) whenever the next field
// would not fit and at Flush.
class XmlBinSaveBuffer {
public:
    using Sink = std::function<void(const uint8_t* bytes, size_t n)>;
    explicit XmlBinSaveBuffer(Sink sink) : m_sink(std::move(sink)) {}

    void U8(uint8_t value);
    void U16(uint16_t value);
    void I32(int32_t value);
    // The units, then a 0 unit.
    void Units(const WString& text);
    void Flush();

private:
    void Put(const uint8_t* bytes, size_t n);

    Sink m_sink;
    std::array<uint8_t, 1024> m_buffer{};
    size_t m_used = 0;
};
