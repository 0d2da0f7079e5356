#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"

#include <cstdint>

namespace Game {

class GameObjectEditor;
class ObjectEditor;
class ParticlesObject;

// A ruined chapel that workers restore in three paid stages, each with its
// own cost row and tooltip. While a stage is worked on the next look fades
// in. It waits for the goals its own goal depends on; the last stage
// advances its goal. It never burns and ignores the demolition mode.
class Chapel : public MapObject {
public:
    static constexpr int32_t kGoal = 78;

    Chapel(ObjectEditor* type, GameObjectEditor* instance);

    void Init();

    // The dust follows the bounds; clickable only while a stage is left,
    // nobody works on it and its goal's group is complete.
    void Update(float dt) override;
    // The first look's frame at the placement.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Orders the current stage.
    void DoAction() override;

    // The callbacks of the first worker's build step.
    void OnStageStart(Handle step);
    void OnStageProgress(Handle step);
    void OnStageDone(Handle step);

    // Ruin, first, second and finished look.
    Array<HandleOf<Animation>> looks;
    // Copies of the stages' cost rows: the current one is the cost row.
    Array<ObjectInfo> stageRows;
    Array<String> stageTextKeys;
    HandleOf<ParticlesObject> buildDust;
    // Stages finished, 0 to 3.
    int32_t stage = 0;
    // Of the stage under way; 0 while none runs.
    float stageProgress = 0.0f;
};

} // namespace Game
