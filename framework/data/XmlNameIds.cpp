/*
 * An open-addressing hash table: a search starts at the low bits of the hash and steps slot by
 * slot, wrapping round, until it meets the name or a free slot. Find and Insert follow the same
 * path, so a name needs the same hash in both.
 */
#include "framework/data/XmlNameIds.h"

#include <cstring>

namespace {

// A power of two, which doubling preserves; the masks of size - 1 depend on it.
constexpr size_t kFirstSlots = 64;

} // namespace

int32_t XmlNameIds::Find(std::string_view name, uint32_t hash, const Array<String>& names) const
{
    if (m_slots.empty()) {
        return -1;
    }
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.id < 0) {
            return -1;
        }
        if (slot.hash != hash) {
            continue;
        }
        const String& known = names.ElementAt(slot.id);
        if (static_cast<size_t>(known.Length()) == name.size() &&
            std::memcmp(known.Chars(), name.data(), name.size()) == 0) {
            return slot.id;
        }
    }
}

void XmlNameIds::Insert(int32_t id, uint32_t hash)
{
    // At most half the slots in use, so every search meets a free one.
    if (2 * (m_used + 1) > m_slots.size()) {
        // The first id gets here with no slots and makes 64; the 33rd, as 2 * 33 exceeds 64, makes
        // 128.
        Grow();
    }
    const size_t mask = m_slots.size() - 1;
    size_t at = hash & mask;
    while (m_slots[at].id >= 0) {
        at = (at + 1) & mask;
    }
    m_slots[at] = Slot{hash, id};
    ++m_used;
}

void XmlNameIds::Clear()
{
    m_slots.clear();
    m_used = 0;
}

void XmlNameIds::Grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? kFirstSlots : 2 * old.size(), Slot{0, -1});
    m_used = 0;
    // A slot's place depends on the mask, so ids are placed anew from their stored hashes.
    for (const Slot& slot : old) {
        if (slot.id >= 0) {
            Insert(slot.id, slot.hash);
        }
    }
}
