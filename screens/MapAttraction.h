#pragma once

#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A decoration of the chapter map, gray until the level it stands for has
// been won.
class MapAttraction : public GameObject {
public:
    // The kinds' picture names, by variant index.
    static constexpr int32_t kKindCount = 14;

    explicit MapAttraction(ObjectEditor* type);

    // The placement plus the colour picture's bounding box.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> grayPicture;
    HandleOf<Animation> colourPicture;
    bool active = false;
};

} // namespace Game
