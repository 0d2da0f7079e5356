// STAND-IN until the forest fire is built: the objects the level hands it (the
// trees on a list of their own) and the fire patches it keeps informed.
#pragma once

#include "buildings/Tree.h"
#include "descriptors/GameObjectEditor.h"
#include "flow/Level.h"
#include "framework/core/Array.h"
#include "objects/GameObject.h"
#include "objects/MapObject.h"
#include "obstacles/ForestFirePatch.h"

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
    // One more burning object for the patches of the group. The level's
    // patches are gathered on the first call that finds any.
    void AddPatchRef(int32_t order)
    {
        if (patches.Count() == 0) {
            CollectPatches();
        }
        StepPatches(order, 1);
    }
    // One burning object fewer for the patches of the group.
    void ReleasePatchRef(int32_t order) { StepPatches(order, -1); }
    void Unlink() override
    {
        trees.Clear();
        objects.Clear();
        patches.Clear();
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
    Array<Handle> patches;

private:
    void CollectPatches()
    {
        if (const Level* level = Level::Current()) {
            for (const Handle& object : level->objects) {
                if (ObjectAs<ForestFirePatch>(object) != nullptr) {
                    patches.Add(object);
                }
            }
        }
    }
    void StepPatches(int32_t order, int32_t step)
    {
        for (const Handle& handle : patches) {
            auto* patch = ObjectAs<ForestFirePatch>(handle);
            if (patch->instanceDescriptor != nullptr && patch->instanceDescriptor->Order == order) {
                patch->stage += step;
            }
        }
    }
};

} // namespace Game
