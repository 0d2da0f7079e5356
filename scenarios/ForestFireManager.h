// STAND-IN until the forest fire is built: the objects the level hands it (the
// trees on a list of their own) and the burning objects counted per
// fire-patch order value.
#pragma once

#include "buildings/Tree.h"
#include "framework/core/Array.h"
#include "framework/core/Map.h"
#include "objects/GameObject.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

// Spreads fire between the level's objects.
class ForestFireManager : public GameObject {
public:
    explicit ForestFireManager(float fireTransition) : transition(fireTransition) {}

    void AddObject(const Handle& object)
    {
        (ObjectAs<Tree>(object) != nullptr ? trees : objects).Add(object);
    }
    void RemoveObject(const Handle& object)
    {
        for (Array<Handle>* list : {&trees, &objects}) {
            if (const int32_t at = list->IndexOf(object); at >= 0) {
                list->RemoveAt(at);
            }
        }
    }
    // One more burning object for the patches bound to the order value.
    void AddPatchRef(int32_t order)
    {
        if (const int32_t at = patchRefs.IndexOfKey(order); at >= 0) {
            ++patchRefs.EntryAt(at).value;
        } else {
            patchRefs.Insert(order, 1);
        }
    }
    // One burning object fewer for the patches bound to the order value.
    void ReleasePatchRef(int32_t order)
    {
        if (const int32_t at = patchRefs.IndexOfKey(order); at >= 0) {
            --patchRefs.EntryAt(at).value;
        }
    }
    void Unlink() override
    {
        trees.Clear();
        objects.Clear();
    }

    // The end of the level's fire (the totem of rain): every listed object on
    // fire stops burning and dies down.
    void StopFire()
    {
        stopped = true;
        for (const Array<Handle>* list : {&trees, &objects}) {
            for (const Handle& object : *list) {
                if (auto* burnable = ObjectAs<MapObject>(object);
                    burnable && burnable->IsOnFire()) {
                    burnable->burning = false;
                    burnable->extinguishing = true;
                }
            }
        }
    }
    bool stopped = false;

    float transition;
    Array<Handle> trees;
    Array<Handle> objects;
    ::Map<int32_t, int32_t> patchRefs;
};

} // namespace Game
