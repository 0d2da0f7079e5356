#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "framework/render/FloatPoint.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// The shadows of a canopy over the whole level: the folder's pictures 0, 1,
// 2, ... (up to the first missing one), each swaying a little out of step
// with the others and breathing slightly in strength.
class LeafShadow : public GameObject {
public:
    explicit LeafShadow(const String& path);
    ~LeafShadow() override;

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    Array<HandleOf<Animation>> images;
    // The base position of each picture.
    Array<FloatPoint> offsets;
    float swayTime = 0.0f;

private:
    void Init(const String& path);
};

} // namespace Game
