#pragma once

#include "framework/core/Array.h"

#include <cstdint>

// A list of (object, member function) pairs called with the same arguments.
// Pairs compare equal when they name the same object and the same function,
// so a caller can find and remove the pair it added.
template <class... Args> class CallbackList {
public:
    struct Pair {
        void* object = nullptr;
        void (*call)(void* object, Args... args) = nullptr;

        bool operator==(const Pair&) const = default;
    };

    template <auto Method, class C> static Pair Bind(C* object)
    {
        return Pair{object, &Thunk<C, Method>};
    }

    void Add(const Pair& pair) { m_pairs.Add(pair); }
    int32_t IndexOf(const Pair& pair) const { return m_pairs.IndexOf(pair); }
    void RemoveAt(int32_t i) { m_pairs.RemoveAt(i); }
    int32_t Count() const { return m_pairs.Count(); }

    // Calls the pairs in index order; the count is read again after each call,
    // so a pair added by a call is called as well.
    void Invoke(Args... args) const
    {
        for (int32_t i = 0; i < m_pairs.Count(); ++i) {
            const Pair pair = m_pairs.At(i);
            pair.call(pair.object, args...);
        }
    }

private:
    template <class C, auto Method> static void Thunk(void* object, Args... args)
    {
        (static_cast<C*>(object)->*Method)(args...);
    }

    Array<Pair> m_pairs;
};
