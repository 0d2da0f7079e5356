#pragma once

#include <cstddef>
#include <cstring>

// The containers move their elements as bytes: every element type they hold
// (handles, strings, references, records) neither gains nor drops anything by
// changing address.
namespace relocate {

template <class T> void Move(T* to, const T* from, int count)
{
    if (count > 0) {
        std::memmove(static_cast<void*>(to), static_cast<const void*>(from),
                     static_cast<std::size_t>(count) * sizeof(T));
    }
}

template <class T> void Zero(T* at, int count)
{
    if (count > 0) {
        std::memset(static_cast<void*>(at), 0, static_cast<std::size_t>(count) * sizeof(T));
    }
}

} // namespace relocate
