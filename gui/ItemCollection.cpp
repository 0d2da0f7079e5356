/*
 * Keeps a control's children in order and their parent index in step with membership. Inserting
 * copies owner into the child, so owner must be set beforehand.
 */
#include "gui/ItemCollection.h"

#include "framework/core/ProgramError.h"
#include "gui/Control.h"

namespace Game {

namespace {

// A child that is no Control is stored all the same, without a parent link.
void SetParent(const Handle& child, int32_t parent)
{
    if (auto* control = ObjectAs<Control>(child)) {
        control->parent = parent;
    }
}

} // namespace

ItemCollection::~ItemCollection()
{
    owner = 0;
    // A child that lives on elsewhere must not name a parent that is gone.
    for (int32_t i = 0; i < items.Count(); ++i) {
        SetParent(items.At(i), 0);
    }
    items.Clear();
}

Handle ItemCollection::Add(const Handle& child)
{
    return Insert(items.Count(), child);
}

Handle ItemCollection::Insert(int32_t index, const Handle& child)
{
    items.InsertAt(index, child);
    SetParent(child, owner);
    return child;
}

void ItemCollection::RemoveFirst()
{
    if (items.Count() == 0) {
        throw ProgramError("RemoveFirst on an empty item collection");
    }
    // Cleared while the collection still holds the child, since removal may drop its last
    // reference.
    SetParent(items.At(0), 0);
    items.RemoveAt(0);
}

Handle ItemCollection::GetAt(int32_t index) const
{
    return items.At(index);
}

} // namespace Game
