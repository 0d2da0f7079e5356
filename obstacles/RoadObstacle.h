#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;

// Something that lies on a road and blocks its cells until workers clear it
// for the cost of its row. It fades with the square root of the work left;
// once its first worker's step ends it opens the road, credits the row's
// profits, counts the road goal and leaves the level one update later.
// Subclasses choose the pictures, the row, the text and the action.
class RoadObstacle : public MapObject {
public:
    // The goal every road obstacle counts for ("road woods goal").
    static constexpr int32_t kRoadWoodsGoal = 8;

    RoadObstacle();
    ~RoadObstacle() override;

    // The shared set-up: busy icon, blocking, full fade, the road goal.
    void Init();

    // The build places it covered are linked again without it.
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    // The main image's frame at the placement; empty there without one.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    // The work callbacks of the first worker's step.
    void OnWorkStarted(Handle step);
    void OnWorkProgress(Handle step);
    void OnCleared(Handle step);

    // The draw's alpha factor: the square root of the work left times the
    // fade, held to 0..1 (a step without a positive length reports -1).
    float DrawAlpha() const;

    HandleOf<Animation> mainImage;
    // Drawn over the main image when the placement asks for snow.
    HandleOf<Animation> snowOverlay;
    // Cleared while something else covers it: it fades to half and takes no
    // clicks.
    bool shown = true;
    // 0.5 to 1.
    float fade = 1.0f;
    // 0 until work starts, then the first worker's share of his step; 1
    // once cleared.
    float progress = 0.0f;

protected:
    // The work order of road obstacles: each needed worker walks there, plays
    // the action for the row's time and idles, then with carryHome walks to
    // the main building with what he broke off. The first worker's step ends
    // in finish, or in OnCleared without one.
    void OrderClearing(const char* action, bool carryHome, Delegate finish = {});
};

} // namespace Game
