#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace pooledcast {

// The casts remembered for one (T, From): open addressing over the dynamic
// types' type_info addresses. A slot holds the address in its low 48 bits and
// the offset of the cast's result from the pointer cast in its high 16
// (kNotA: the type is not a T); 0 marks a free slot. A slot, once taken, is
// never changed, so that a reader on another thread sees a whole entry.
constexpr uint64_t kAddressBits = 0xFFFFFFFFFFFFull;
constexpr int16_t kNotA = INT16_MIN;
constexpr size_t kSlots = 128;
// Past this many types the table stops growing and the cast is made again.
constexpr size_t kMostTypes = 96;

template <class T, class From> struct Table {
    static inline std::atomic<uint64_t> slots[kSlots] = {};
    static inline std::atomic<size_t> count = 0;
};

inline size_t FirstSlot(uintptr_t type)
{
    return static_cast<size_t>((type * 0x9E3779B97F4A7C15ull) >> 32) % kSlots;
}

// From the slot on: the slot holding the type (word: its entry), else the
// free slot where it would go (word: 0). There is always a free slot: see
// kMostTypes.
template <class Slots> size_t Find(const Slots& slots, size_t slot, uintptr_t type, uint64_t& word)
{
    for (;; slot = (slot + 1) % kSlots) {
        word = slots[slot].load(std::memory_order_acquire);
        if (word == 0 || (word & kAddressBits) == type) {
            return slot;
        }
    }
}

template <class Remembered>
void Remember(size_t slot, uintptr_t type, bool isT, std::ptrdiff_t offset)
{
    if ((type & ~kAddressBits) != 0 || (isT && (offset <= INT16_MIN || offset > INT16_MAX)) ||
        Remembered::count.fetch_add(1) >= kMostTypes) {
        return;
    }
    const auto stored = static_cast<uint16_t>(isT ? static_cast<int16_t>(offset) : kNotA);
    const uint64_t word = type | uint64_t{stored} << 48;
    for (;; slot = (slot + 1) % kSlots) {
        uint64_t expected = 0;
        if (Remembered::slots[slot].compare_exchange_strong(expected, word)) {
            return;
        }
    }
}

// Where the remembered cast of the object lands: null for a type that is not a T.
template <class T> T* Landing(const void* object, uint64_t word)
{
    const auto offset = static_cast<int16_t>(word >> 48);
    const auto* at = static_cast<const char*>(object) + offset;
    return offset == kNotA ? nullptr : reinterpret_cast<T*>(const_cast<char*>(at));
}

// The cast made and remembered, or found past the type's first slot.
template <class T, class From> [[gnu::noinline]] T* CastAndRemember(From* object, uintptr_t type)
{
    using Remembered = Table<std::remove_cv_t<T>, std::remove_cv_t<From>>;
    const auto* from = reinterpret_cast<const char*>(object);
    uint64_t word = 0;
    const size_t slot = Find(Remembered::slots, FirstSlot(type), type, word);
    if (word != 0) {
        return Landing<T>(object, word);
    }
    T* cast = dynamic_cast<T*>(object);
    Remember<Remembered>(slot, type, cast != nullptr,
                         cast ? reinterpret_cast<const char*>(cast) - from : 0);
    return cast;
}

} // namespace pooledcast

// dynamic_cast<T*> of a pooled object, remembered per dynamic type: the
// game's per-step scans cast every object of a level, and the library's cast
// compares type names along the class tree each time. A pooled object has
// one base of each class on its chain (the object table holds it by its one
// __BaseClass__), so where the cast lands relative to the pointer cast
// follows from the dynamic type alone.
template <class T, class From> T* PooledCast(From* object)
{
    static_assert(std::is_polymorphic_v<From>, "a cast of polymorphic objects");
    using Remembered = pooledcast::Table<std::remove_cv_t<T>, std::remove_cv_t<From>>;
    if (object == nullptr) {
        return nullptr;
    }
    // Most types sit in their first slot; a free slot holds no type.
    const auto type = reinterpret_cast<uintptr_t>(&typeid(*object));
    const uint64_t word =
        Remembered::slots[pooledcast::FirstSlot(type)].load(std::memory_order_acquire);
    if ((word & pooledcast::kAddressBits) != type) {
        return pooledcast::CastAndRemember<T>(object, type);
    }
    return pooledcast::Landing<T>(object, word);
}
