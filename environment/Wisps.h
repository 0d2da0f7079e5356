#pragma once

#include "descriptors/ObjectEditor.h"
#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class Animation;

// Five glowing lights spiralling up round a point and passing behind the
// shape they circle. Shown only while active: three seconds to appear, one
// to vanish. A totem drives its group; a placed group is never switched on.
class Wisps : public GameObject {
public:
    static constexpr int32_t kWispCount = 5;

    Wisps();
    // The placement's two arguments are not needed.
    Wisps(const Handle& unusedScreen, const Handle& unusedDescriptor);
    ~Wisps() override;

    void Init();
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;

    // The type-descriptor link points here until the placement replaces it,
    // so that an owner can set the hot spot.
    ObjectEditor ownDescriptor;
    // The far half of each orbit hides where this shape's mask is set.
    HandleOf<Animation> shapeImage;
    // The horizontal offsets a wisp drifts between over its cycle.
    int32_t firstPoint = 0;
    int32_t secondPoint = 0;
    Array<Handle> wisps;
    bool active = false;
    float fade = 0.0f;
};

} // namespace Game
