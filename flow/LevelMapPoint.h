#pragma once

#include "objects/GameObject.h"

namespace Game {

// The level's map point: a spot of the level that workers can be sent to.
// Added to a level, it becomes the level's map point (the last one added);
// it draws nothing and takes no pointer input.
class LevelMapPoint : public GameObject {
public:
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // The placement, without a size.
    void UpdateBounds() override;
};

} // namespace Game
