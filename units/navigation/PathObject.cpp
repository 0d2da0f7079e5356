/*
 * Lays a trail of dots along a route and runs its short life. Construction walks the route leg by
 * leg, over splines or straight, carrying the distance still missing to the next dot from one leg
 * into the next, and then picks the dot where red begins. The dots are screen objects of their
 * own, added and removed together with the trail. Update ages them, sets their colour and alpha,
 * and flags the trail for removal once its dots have run out or a fade-out has ended.
 */
#include "units/navigation/PathObject.h"

#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/render/Math.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kDotSpacing = 40.0f;
constexpr float kSplitReach = 1000.0f;
constexpr float kNoSplitDistance = 10000.0f;
// Age gained per second, so a pulse from 0 to 1 takes two seconds.
constexpr float kDotAgeRate = 0.5f;
constexpr float kFadeOutRate = 3.0f;
constexpr float kStaggerStep = 0.01f;
// The age at which DotPulse reaches full strength.
constexpr float kVisibleAge = 0.1f;

// Up in the first tenth, held, down in the last tenth.
float DotPulse(float age)
{
    if (age <= 0.0f || age >= 1.0f) {
        return 0.0f;
    }
    if (age < 0.1f) {
        return age / 0.1f;
    }
    if (age > 0.9f) {
        return (1.0f - age) / 0.1f;
    }
    return 1.0f;
}

} // namespace

PathObject::PathObject(const Array<RoutePoint>& route, const FloatPoint& split)
{
    Init(route, split);
}

void PathObject::Init(const Array<RoutePoint>& route, const FloatPoint& split)
{
    if (route.Count() == 0) {
        throw ProgramError("a route preview without a route");
    }
    // A copy, because WalkStraight moves the start point of each leg along as it places dots.
    Array<RoutePoint> points = route;
    AddDot({static_cast<float>(points.At(0).x), static_cast<float>(points.At(0).y)});
    // The distance left to the next dot, kept across legs so that corners do not upset the
    // spacing. It stays above zero.
    float gap = kDotSpacing;
    for (int32_t i = 1; i < points.Count(); ++i) {
        const int32_t ref = points.At(i).splineRef;
        // A failed WalkSpline has placed no dots and left gap alone, so the leg can still be
        // walked straight.
        if (ref < 0 || !WalkSpline(ref, gap)) {
            WalkStraight(points.At(i - 1), points.At(i), gap);
        }
    }
    ChooseSplit(split);
    staggered = 0;
    fade = -1.0f;
}

void PathObject::AddDot(const FloatPoint& point, int32_t dotLayer)
{
    dots.Add(New<PathPoint>(point, dotLayer));
}

bool PathObject::WalkSpline(int32_t ref, float& gap)
{
    // For example, 10003 is spline 3 walked from its end, and 3 is the same spline walked from its
    // start.
    const bool backward = ref >= RoutePoint::kBackward;
    const int32_t index = backward ? ref - RoutePoint::kBackward : ref;
    const Level* level = Level::Current();
    auto* map = level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr;
    if (map == nullptr || index >= map->GetSplineCount()) {
        return false;
    }
    const HandleOf<Spline> spline = map->GetSpline(index);
    const float length = spline->length;
    const int32_t dotLayer = spline->metadata != nullptr ? spline->metadata->Layer : -1;
    float d = gap;
    for (; d <= length; d += kDotSpacing) {
        AddDot(spline->GetPointAt(backward ? length - d : d), dotLayer);
    }
    // d has passed the end, and the excess is what the next leg still owes. With length 100 and
    // gap 40, dots fall at 40 and 80, d stops at 120 and gap becomes 20.
    gap = d - length;
    return true;
}

void PathObject::WalkStraight(RoutePoint& from, const RoutePoint& to, float& gap)
{
    for (;;) {
        const auto dx = static_cast<float>(to.x - from.x);
        const auto dy = static_cast<float>(to.y - from.y);
        const float s = Math::Sqrt(dx * dx + dy * dy);
        // Too short for another dot: the leg only uses up part of the gap. Since gap is above
        // zero, a leg of no length returns here too, before the divisions by s.
        if (s < gap) {
            gap -= s;
            return;
        }
        // Coordinates are cut to whole numbers, and the next round measures from where the dot
        // really landed. From (0, 0) towards (100, 100) the first dot is at (28, 28).
        from.x += static_cast<int32_t>(dx / s * gap);
        from.y += static_cast<int32_t>(dy / s * gap);
        AddDot({static_cast<float>(from.x), static_cast<float>(from.y)});
        gap = kDotSpacing;
    }
}

void PathObject::ChooseSplit(const FloatPoint& split)
{
    splitIndex = kNoSplit;
    float best = kNoSplitDistance;
    for (int32_t i = 0; i < dots.Count(); ++i) {
        const float dx = dots.At(i)->x - split.x;
        const float dy = dots.At(i)->y - split.y;
        const float d = Math::Sqrt(dx * dx + dy * dy);
        // Of equally near dots the earliest wins. With none in reach, splitIndex stays at kNoSplit
        // and the whole trail is green.
        if (d < kSplitReach && d < best) {
            best = d;
            splitIndex = i;
        }
    }
}

void PathObject::OnAdd(Handle screen)
{
    for (const HandleOf<PathPoint>& dot : dots) {
        GameScreen::Add(screen, dot);
    }
}

void PathObject::OnRemove(Handle screen)
{
    for (const HandleOf<PathPoint>& dot : dots) {
        GameScreen::Remove(screen, dot);
    }
}

void PathObject::Update(float dt)
{
    if (fade > 0.0f) {
        // Stops at exactly 0, the value that ends the trail below; a negative fade would mean no
        // fade-out and bring the pulse back.
        fade = std::max(fade - kFadeOutRate * dt, 0.0f);
    }
    bool mayBeRemoved = true;
    bool allVisible = true;
    for (int32_t i = 0; i < dots.Count(); ++i) {
        PathPoint& dot = *dots.At(i);
        dot.age += kDotAgeRate * dt;
        mayBeRemoved = mayBeRemoved && dot.age >= 1.0f;
        allVisible = allVisible && dot.age >= kVisibleAge;
        dot.isRed = i >= splitIndex ? 1 : 0;
        const float strength = fade < 0.0f ? DotPulse(dot.age) : fade;
        dot.colour.a = static_cast<uint8_t>(255.0f * strength);
    }
    // Runs once, when the dots are at full strength. The first dot gets the largest push and the
    // last none, so the trail goes out from its start: with 11 dots the first gains 0.1 of age.
    if (allVisible && staggered == 0) {
        const int32_t n = dots.Count();
        for (int32_t i = 0; i < n; ++i) {
            dots.At(i)->age += static_cast<float>(n - 1 - i) * kStaggerStep;
        }
        staggered = 1;
    }
    if (mayBeRemoved || fade == 0.0f) {
        flaggedForRemoval = true;
    }
}

void PathObject::Unlink()
{
    dots.Clear();
    GameObject::Unlink();
}

} // namespace Game
