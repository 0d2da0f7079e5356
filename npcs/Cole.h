#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

class TweenCurve;

namespace Game {

class Animation;

// A cabbage plot that runs its cycle the whole level: druids dig and plant
// it, the sprout grows by itself, workers harvest the cabbage for a silver
// token and the goal; a cabbage left too long is lost to weeds, which
// workers clear with the axe before the plot can be planted again.
class Cole : public MapObject {
public:
    static constexpr int32_t kGoal = 68;
    enum Stage : int32_t { Empty = 0, Sprout = 1, Cabbage = 2, Weeds = 10 };

    Cole();
    ~Cole() override;

    void Init();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DoAction() override;

    void OnWorkStarted(Handle task);
    void OnWorkProgress(Handle task);
    void OnWorkFinished(Handle task);

    // The ripening pop: rotation in radians and scale over the second's share.
    static const TweenCurve& RotationCurve();
    static const TweenCurve& ScaleCurve();

    HandleOf<Animation> placeImage;
    HandleOf<Animation> weedImage;
    // Sprout, young cabbage, ripe cabbage.
    Array<HandleOf<Animation>> stageImages;
    int32_t stage = Empty;
    float weedTime = 0.0f;
    float progress = 0.0f;
    float growthTime = 0.0f;

private:
    // The empty plot again, for the druids, with new random times.
    void Replant();
    void EnterStage(int32_t next, ObjectInfo& row, const char* key);
    void DrawTimes();
    void DrawRipening(Renderer* renderer);
};

} // namespace Game
