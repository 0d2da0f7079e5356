#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;
class ParticlesObject;

// A ship's wreck lying in the way, taken apart with axes in four jobs. It is
// drawn as a stack of four layers; each job fades the top one out, credits
// that layer's row, counts once for the wreck goal and leaves the next layer
// with its own row on top. After the fourth nothing is left to see or click.
// It never changes the walk grid. Only variant 0 has pictures.
class DemolishableObject : public MapObject {
public:
    static constexpr int32_t kDemolishGoal = 83;

    explicit DemolishableObject(ObjectEditor* type);
    ~DemolishableObject() override;

    static bool HasVariant(int32_t variant);

    // Layers, rows, texts, dust and goal of the variant, then the first layer.
    void Init(ObjectEditor* type);
    // The dust at the middle, sorted just in front of the wreck.
    void Update(float dt) override;
    // The top layer's frame at the placement.
    void UpdateBounds() override;
    // The layers still to come, then the current one with its fade.
    void Draw(Renderer* renderer) override;
    // The current layer's job: "axe", then the wood carried home.
    void DoAction() override;

    void OnWorkStarted(Handle step);
    void OnWorkProgress(Handle step);
    void OnWorkFinished(Handle step);

    // Top layer first.
    Array<HandleOf<Animation>> stageImages;
    Array<ObjectInfo*> stageRows;
    Array<String> stageTexts;
    Array<HandleOf<ParticlesObject>> dust;
    // Layers removed so far, 0 to 4.
    int32_t stage = 0;
    // Of the current top layer.
    float fade = 1.0f;
};

} // namespace Game
