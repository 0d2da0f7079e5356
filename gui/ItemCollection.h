#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"

#include <cstdint>

namespace Game {

// The ordered children of a control: index order is drawing order, so the
// last child is drawn on top and found first by hit tests. The owner link is
// not counted; each child is.
class ItemCollection : public __BaseClass__ {
public:
    ItemCollection() = default;
    // Leaves the surviving children without a parent, then drops them.
    ~ItemCollection() override;
    ItemCollection(const ItemCollection&) = delete;
    ItemCollection& operator=(const ItemCollection&) = delete;

    // Insert at the end.
    Handle Add(const Handle& child);
    // 0 <= index <= count is the caller's duty. The child's parent becomes
    // the owner.
    Handle Insert(int32_t index, const Handle& child);
    // An empty collection is a ProgramError.
    void RemoveFirst();
    // An index outside the children is a ProgramError.
    Handle GetAt(int32_t index) const;

    Array<Handle> items;
    // The index of the control that embeds the collection.
    int32_t owner = 0;
};

} // namespace Game
