// STAND-IN until the forest fire is built: the objects the level hands it.
#pragma once

#include "framework/core/Array.h"
#include "objects/GameObject.h"

namespace Game {

// Spreads fire between the level's objects.
class ForestFireManager : public GameObject {
public:
    explicit ForestFireManager(float fireTransition) : transition(fireTransition) {}

    void AddObject(const Handle& object) { objects.Add(object); }
    void RemoveObject(const Handle& object)
    {
        if (const int32_t at = objects.IndexOf(object); at >= 0) {
            objects.RemoveAt(at);
        }
    }
    void Unlink() override { objects.Clear(); }

    float transition;
    Array<Handle> objects;
};

} // namespace Game
