#pragma once

#include "descriptors/EditorsManager.h"
#include "framework/core/String.h"

#include <memory>

namespace Game {

// The descriptor of class C under the name, made and registered when the name
// is free or holds a descriptor that is not a C (that one is freed first). A
// fitting descriptor comes back untouched; an empty name gives null.
template <class C> C* GetOrCreate(const String& name)
{
    if (name.IsEmpty()) {
        return nullptr;
    }
    if (Editor* found = gEditorsManager->Find(name)) {
        if (auto* fits = dynamic_cast<C*>(found)) {
            return fits;
        }
        gEditorsManager->RemoveEditor(name);
    }
    return static_cast<C*>(gEditorsManager->AddEditor(name, std::make_unique<C>()));
}

} // namespace Game
