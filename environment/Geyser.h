#pragma once

#include "descriptors/GameObjectEditor.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class AnimationObject;
class ObjectEditor;

// A placed geyser picture chosen by the kind's variant; six of them bring a
// shadow picture, an object of its own on the screen under the geyser.
class Geyser : public GameObject {
public:
    explicit Geyser(ObjectEditor* type);
    ~Geyser() override;

    // The variants that have a picture: 0 to 16 and 20 to 35.
    static bool HasVariant(int32_t variant);
    // The picture of a known variant.
    static String PicturePath(int32_t variant);
    // The shadow picture of the variant; empty when it has none.
    static String ShadowPath(int32_t variant);

    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    // The shadow's placement; it follows the geyser's.
    GameObjectEditor shadowPlacement;
    HandleOf<Animation> animation;
    HandleOf<AnimationObject> shadow;

private:
    void Init(ObjectEditor* type);
};

} // namespace Game
