#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bytes of an .anm2 or .apl file, read little-endian field by field.
// Every read checks what is left: a read that does not fit takes nothing and
// fails.
class AnimFileReader {
public:
    // False when the file is missing or empty.
    bool Open(const std::string& path);

    bool I32(int32_t& value);
    bool F32(float& value);
    bool U8(uint8_t& value);
    // Exactly n bytes.
    bool Text(int32_t n, std::string& text);
    bool Skip(int32_t n);
    // True when `count` items of at least `itemSize` bytes each can still fit.
    bool Fits(int32_t count, size_t itemSize) const;

    size_t Left() const { return m_bytes.size() - m_position; }
    size_t Position() const { return m_position; }

private:
    bool Take(size_t n, const uint8_t*& at);

    std::vector<uint8_t> m_bytes;
    size_t m_position = 0;
};
