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
    // FNV-1a over the low byte of each unit.
    template <class Unit> static uint32_t Hash(std::basic_string_view<Unit> name)
    {
        uint32_t hash = 2166136261u;
        for (const Unit unit : name) {
            hash = (hash ^ (static_cast<uint32_t>(unit) & 0xFFu)) * 16777619u;
        }
        return hash;
    }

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
