#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatPoint.h"
#include "objects/GameObject.h"
#include "units/navigation/PathPoint.h"
#include "units/navigation/RoutePoint.h"

#include <cstdint>

namespace Game {

// A route preview: a dot every 40 points along a route, straight stretches
// and level paths alike, green up to the dot nearest the split point and red
// from there; the dots pulse in and out once (about two seconds) unless a
// fade-out takes them away sooner.
class PathObject : public GameObject {
public:
    static constexpr int32_t kNoSplit = 100000;

    // The route holds at least one point.
    PathObject(const Array<RoutePoint>& route, const FloatPoint& split);

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void Unlink() override;

    Array<HandleOf<PathPoint>> dots;
    int32_t staggered = 0;
    // The first red dot.
    int32_t splitIndex = kNoSplit;
    // Below 0 no fade-out; set to 1 to fade the trail away in a third of a second.
    float fade = -1.0f;

private:
    void Init(const Array<RoutePoint>& route, const FloatPoint& split);
    void AddDot(const FloatPoint& point, int32_t dotLayer = -1);
    // Dots along level path ref from `gap` on; false when the level has no such path.
    bool WalkSpline(int32_t ref, float& gap);
    void WalkStraight(RoutePoint& from, const RoutePoint& to, float& gap);
    void ChooseSplit(const FloatPoint& split);
};

} // namespace Game
