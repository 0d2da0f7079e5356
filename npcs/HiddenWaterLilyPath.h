#pragma once

#include "npcs/HiddenPath.h"

namespace Game {

class ObjectEditor;

// Water lilies that make a way across water once revealed; they bob.
class HiddenWaterLilyPath : public HiddenPath {
public:
    explicit HiddenWaterLilyPath(ObjectEditor* type);

    static bool HasVariant(int32_t variant);

    void Init(ObjectEditor* type);
    void Update(float dt) override;
    // Half a pixel up and down, a period of pi seconds.
    void DrawFaded(Renderer* renderer) override;

    float wavePhase = 0.0f;
};

} // namespace Game
