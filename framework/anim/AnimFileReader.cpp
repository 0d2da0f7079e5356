/*
 * Loads a whole file into memory and hands out its fields in order. Open has to succeed first and
 * starts again at position 0. The reads go through Take, which alone checks and advances the
 * position, so a failed read changes neither the position nor the caller's value.
 */
#include "framework/anim/AnimFileReader.h"

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"

#include <bit>

bool AnimFileReader::Open(const std::string& path)
{
    m_bytes.clear();
    m_position = 0;
    void* buffer = nullptr;
    const int size = FileLoad(path.c_str(), &buffer);
    if (buffer == nullptr) {
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    m_bytes.assign(bytes, bytes + (size > 0 ? size : 0));
    EngineFree(buffer);
    return !m_bytes.empty();
}

bool AnimFileReader::Take(size_t n, const uint8_t*& at)
{
    // Compared with what is left, because position plus n could overflow.
    if (n > Left()) {
        return false;
    }
    at = m_bytes.data() + m_position;
    m_position += n;
    return true;
}

bool AnimFileReader::I32(int32_t& value)
{
    const uint8_t* at = nullptr;
    if (!Take(4, at)) {
        return false;
    }
    // The bytes 01 02 00 00 give 513, whatever the byte order of the machine.
    value = int32_t(uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 |
                    uint32_t(at[3]) << 24);
    return true;
}

bool AnimFileReader::F32(float& value)
{
    int32_t bits = 0;
    if (!I32(bits)) {
        return false;
    }
    value = std::bit_cast<float>(bits);
    return true;
}

bool AnimFileReader::U8(uint8_t& value)
{
    const uint8_t* at = nullptr;
    if (!Take(1, at)) {
        return false;
    }
    value = at[0];
    return true;
}

bool AnimFileReader::Text(int32_t n, std::string& text)
{
    const uint8_t* at = nullptr;
    if (n < 0 || !Take(size_t(n), at)) {
        return false;
    }
    text.assign(reinterpret_cast<const char*>(at), size_t(n));
    return true;
}

bool AnimFileReader::Skip(int32_t n)
{
    const uint8_t* at = nullptr;
    return n >= 0 && Take(size_t(n), at);
}

bool AnimFileReader::Fits(int32_t count, size_t itemSize) const
{
    // The sign is tested first, as a negative count would turn into a huge unsigned one.
    return count >= 0 && uint64_t(count) * itemSize <= Left();
}
