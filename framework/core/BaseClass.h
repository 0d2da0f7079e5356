#pragma once

#include <cstdint>

// Root of every pooled object. The object table destroys objects through the
// virtual destructor and frees their blocks itself.
//
// The own index is the identity of the pooled object, not part of its value:
// copies take the index of the entry they are built in (0 outside the table)
// and assignment leaves it alone.
class __BaseClass__ {
public:
    __BaseClass__() : ownIndex(TakeConstructingIndex()) {}
    __BaseClass__(const __BaseClass__&) : ownIndex(TakeConstructingIndex()) {}
    __BaseClass__& operator=(const __BaseClass__&) { return *this; }
    virtual ~__BaseClass__() = default;

    int32_t ownIndex;

    // Set by the pool creators just before construction, so that the object
    // knows its index inside its own constructor.
    static int32_t constructingIndex;

private:
    static int32_t TakeConstructingIndex()
    {
        const int32_t index = constructingIndex;
        constructingIndex = 0;
        return index;
    }
};
