#pragma once

#include "framework/core/Array.h"
#include "framework/core/String.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The ids of a reader's 8-bit names, found by hash; the names themselves stay
// in the reader's name table, where id indexes them.
class XmlNameIds {
public:
    static uint32_t Hash(std::string_view name);

    // The id of the name in names, or -1.
    int32_t Find(std::string_view name, uint32_t hash, const Array<String>& names) const;
    void Insert(int32_t id, uint32_t hash);
    void Clear();

private:
    struct Slot {
        uint32_t hash;
        int32_t id; // -1 while free
    };

    void Grow();

    std::vector<Slot> m_slots;
    size_t m_used = 0;
};
