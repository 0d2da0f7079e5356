#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;

// The spider queen. She hangs "range" points above her place, out of reach
// and blocking nothing, until the alchemy scenario arms her once. Then she
// comes down only when her body on the road cuts no settler off (else she
// tries again 2 to 3 s later), lowers herself over 3 s, touches down and
// stays, blocking, and lets the super spiders of her "order" back in. A
// druid's cast sends her up again for good. Variants 0 and 1 face north-west
// and south-west, 10 and 11 are the same mirrored.
class BossSpiderObstacle : public MapObject {
public:
    explicit BossSpiderObstacle(ObjectEditor* type);
    ~BossSpiderObstacle() override;

    // Whether the variant has pictures.
    static bool HasVariant(int32_t variant);

    // Row, text, pictures, hanging and open.
    void Init(ObjectEditor* type);
    void Unlink() override;
    // Landing attempts, the descent and rise, the touch-down and lift-off,
    // then on the ground the release of her spiders.
    void Update(float dt) override;
    void UpdateBounds() override;
    // Lifted by sin(height x pi/2) of her "range".
    void Draw(Renderer* renderer) override;
    // A druid's cast, as long as one play of the hut druid's "cast".
    void DoAction() override;

    // The scenario's arming: only once, and not while armed or leaving.
    // Whether she was armed.
    bool Arm();
    // One landing attempt: the descent starts when her body cuts no way off;
    // else she stays open and tries again in 2 to 3 s.
    void TryLand();
    // The lift-off, unless armed or already leaving.
    void Exile();
    void OnWorkProgress(Handle step);
    // Sent up for good, with her sound; nothing gained.
    void OnWorkFinished(Handle step);

    // sin(height x pi/2), exact at the ends.
    float Lift() const;

    HandleOf<Animation> currentImage;
    // Hanging and lowering.
    HandleOf<Animation> descendImage;
    // The touch-down forward, the lift-off backward.
    HandleOf<Animation> landingImage;
    HandleOf<Animation> idleImage;
    // Loaded, never shown.
    HandleOf<Animation> actionImage;
    // 1 at full height, 0 on the ground.
    float height = 1.0f;
    // From the arming to the touch-down.
    bool armed = false;
    // From the druid's finish until back at full height.
    bool leaving = false;
    float retryTimer = 0.0f;
    bool armedOnce = false;
    Array<Handle> spiders;

private:
    void UpdateLandingAttempts(float dt);
    void UpdateHeight(float dt);
    void TouchDown();
    void UpdateLandingImage();
    void Show(const HandleOf<Animation>& image);
};

} // namespace Game
