#pragma once

#include "framework/core/Array.h"
#include "framework/core/ProgramError.h"

#include <cstdint>

// Key order of maps with integer keys (signed); String keys use String::Compare.
inline int CompareKeys(int32_t a, int32_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

template <class K, class V> struct MapEntry {
    K key;
    V value;
};

// A sorted array of {key, value} entries searched by bisection. Equal keys are
// refused unless allowDuplicates is set (no map of the game sets it).
template <class K, class V> class Map {
public:
    using Entry = MapEntry<K, V>;

    // -1 for an empty map, else the first index whose key is not less than key
    // (the count when every key is less).
    int32_t LowerBound(const K& key) const
    {
        const int32_t n = m_entries.Count();
        if (n == 0) {
            return -1;
        }
        if (CompareKeys(m_entries.At(0).key, key) > 0) {
            return 0;
        }
        if (CompareKeys(m_entries.At(n - 1).key, key) < 0) {
            return n;
        }
        int32_t lo = 0;
        int32_t hi = n;
        while (lo < hi) {
            const int32_t mid = lo + (hi - lo) / 2;
            if (CompareKeys(key, m_entries.At(mid).key) > 0) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return hi;
    }

    // Copies the value of key into out; out is untouched when key is absent.
    bool Find(const K& key, V& out) const
    {
        const int32_t a = IndexOfKey(key);
        if (a < 0) {
            return false;
        }
        out = m_entries.At(a).value;
        return true;
    }

    // Index of the entry with key, -1 when there is none.
    int32_t IndexOfKey(const K& key) const
    {
        const int32_t a = LowerBound(key);
        if (a >= 0 && a < m_entries.Count() && CompareKeys(m_entries.At(a).key, key) == 0) {
            return a;
        }
        return -1;
    }

    V& Insert(const K& key, const V& value)
    {
        const int32_t a = LowerBound(key);
        if (!allowDuplicates && a >= 0 && a < m_entries.Count() &&
            CompareKeys(m_entries.At(a).key, key) == 0) {
            throw ProgramError("duplicate map key");
        }
        return m_entries.InsertAt(a < 0 ? 0 : a, Entry{key, value}).value;
    }

    Entry& EntryAt(int32_t i) { return m_entries.At(i); }
    const Entry& EntryAt(int32_t i) const { return m_entries.At(i); }
    void RemoveAt(int32_t i) { m_entries.RemoveAt(i); }
    void Clear() { m_entries.Clear(); }
    int32_t Count() const { return m_entries.Count(); }

    Entry* begin() { return m_entries.begin(); }
    Entry* end() { return m_entries.end(); }
    const Entry* begin() const { return m_entries.begin(); }
    const Entry* end() const { return m_entries.end(); }

    uint8_t allowDuplicates = 0;

private:
    Array<Entry> m_entries;
};
