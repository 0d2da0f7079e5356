#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class ParticlesObject;

// A road obstacle that comes and goes during play: placed hidden, armed by
// the dynamic obstacles manager with a countdown, out once that has run,
// cleared by workers and then hidden again with a cool-down before the
// manager may choose it again. A bare one has no size and no action.
class DynamicObstacle : public MapObject {
public:
    // Seconds before the manager may choose a cleared obstacle again.
    static constexpr float kCoolDown = 30.0f;

    // Neither hovered nor clicked, and no obstacle, until a subclass says so.
    DynamicObstacle();
    ~DynamicObstacle() override;

    // The warning effect joins and leaves the screen with it.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // The countdown to activation, then the cool-down while inactive.
    void Update(float dt) override;
    // The warning effect only.
    void Draw(Renderer* renderer) override;

    // Shown blocking and an obstacle at once, the walk grid planned around
    // it; out after t seconds (t exactly 0: inside this call).
    virtual void Arm(float t);
    virtual void Activate();
    // The work callbacks of the first worker's step.
    virtual void OnWorkStarted(Handle step);
    virtual void OnWorkProgress(Handle step);
    virtual void OnWorkFinished(Handle step);

    // The warning effect from its start and the attention sound, each when
    // the kind has one.
    void Warn();
    void StopWarning();

    FloatPoint Centre() const { return {x + w / 2.0f, y + h / 2.0f}; }

    HandleOf<ParticlesObject> warningEffect;
    bool armed = false;
    bool active = false;
    int32_t hiddenVariant = 1;
    int32_t shownVariant = 0;
    // Seconds to activation while armed.
    float countdown = 0.0f;
    float coolDown = 0.0f;
    ResourceRef<SoundSample> attentionSound;

protected:
    // The job of the current row: each worker plays the action for the row's
    // time and idles, then with carryHome walks to the main building; the
    // first worker's step reports to the three work operations.
    void OrderClearing(const char* action, bool carryHome);
    // "work_finish" at the obstacle, unless a notice still plays.
    void PlayFinishSound();
};

} // namespace Game
