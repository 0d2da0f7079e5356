#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;

// The nest that lets the super spiders of its placed "order" back in while
// it is intact and idle. Workers destroy it with "action"; it then stays in
// the level, invisible and blocking nothing, and counts the nest goal.
class SuperSpiderNest : public MapObject {
public:
    static constexpr int32_t kRemoveSpiderNestGoal = 71;

    explicit SuperSpiderNest(ObjectEditor* type);
    ~SuperSpiderNest() override;

    // Row, text, picture, goal.
    void Init();
    void Unlink() override;
    // Collects its spiders while it has none, then releases those whose
    // return timer has run out, only while whole and without a job.
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DoAction() override;

    void OnWorkStarted(Handle step);
    // It fades out as the work runs.
    void OnWorkProgress(Handle step);
    // Invisible, open, the goal counted; the build places are linked again.
    void OnWorkFinished(Handle step);

    HandleOf<Animation> image;
    // 1 while intact, 1 - progress while destroyed, 0 once gone.
    float alpha = 1.0f;
    Array<Handle> spiders;
};

} // namespace Game
