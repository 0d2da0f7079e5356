#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Name ids by the names' 16-bit units as written, before any change of case
// or width, so that a name met again needs no converting. A slot holds the
// name last put there; longer names are not kept.
class XmlNameCache {
public:
    // The id, or -1.
    int32_t Find(std::u16string_view name) const
    {
        if (m_slots.empty() || name.size() > kLongest) {
            return -1;
        }
        const Key key = KeyOf(name);
        const Slot& slot = m_slots[key.slot];
        const bool same = slot.head == key.head && slot.tail == key.tail &&
                          slot.length == name.size() && SameMiddle(slot.units, name);
        return same ? slot.id : -1;
    }

    void Insert(std::u16string_view name, int32_t id)
    {
        if (name.size() > kLongest) {
            return;
        }
        if (m_slots.empty()) {
            m_slots.resize(kSlots);
        }
        const Key key = KeyOf(name);
        Slot& slot = m_slots[key.slot];
        slot.head = key.head;
        slot.tail = key.tail;
        name.copy(slot.units, name.size());
        slot.length = static_cast<uint8_t>(name.size());
        slot.id = id;
    }

    void Clear() { m_slots.clear(); }

private:
    static constexpr size_t kLongest = 22;
    static constexpr int kSlotBits = 8;
    static constexpr size_t kSlots = size_t{1} << kSlotBits;

    // The first and the last four units (all of them, with the length, up
    // to eight; of a shorter name, its first, middle and last) and the slot
    // they choose.
    struct Key {
        uint64_t head = 0;
        uint64_t tail = 0;
        size_t slot = 0;
    };

    struct Slot {
        uint64_t head = 0;
        uint64_t tail = 0;
        char16_t units[kLongest] = {};
        uint8_t length = 0;
        int32_t id = -1;
    };

    // The units between the first and the last four of a name longer than
    // eight, four at a time, the last four overlapping those before; short
    // enough to compare in place rather than through a call.
    static bool SameMiddle(const char16_t* units, std::u16string_view name)
    {
        for (size_t i = 4; i + 4 < name.size(); i += 4) {
            const size_t at = std::min(i, name.size() - 8);
            uint64_t a = 0;
            uint64_t b = 0;
            std::memcpy(&a, units + at, sizeof a);
            std::memcpy(&b, name.data() + at, sizeof b);
            if (a != b) {
                return false;
            }
        }
        return true;
    }

    static Key KeyOf(std::u16string_view name)
    {
        Key key;
        const size_t size = name.size();
        if (size >= 4) {
            std::memcpy(&key.head, name.data(), sizeof key.head);
            std::memcpy(&key.tail, name.data() + size - 4, sizeof key.tail);
        } else if (size > 0) {
            // The first, middle and last units hold all of a short name,
            // taken without a loop whose end the processor would guess.
            key.head =
                uint64_t{name[0]} | uint64_t{name[size / 2]} << 16 | uint64_t{name[size - 1]} << 32;
        }
        const uint64_t mixed =
            (key.head * 0x9E3779B97F4A7C15ull) ^ (key.tail * 0xC2B2AE3D27D4EB4Full) ^ name.size();
        key.slot = static_cast<size_t>(mixed >> (64 - kSlotBits));
        return key;
    }

    std::vector<Slot> m_slots;
};
