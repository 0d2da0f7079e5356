/*
 * Builds and draws a walker's look: animation sets for eight directions, the balloon, the dust and
 * the prints in snow. The builders store named sets in animations, where Human's mode update later
 * looks them up by action. DrawFigure takes the current set and sends it through DrawBalloon when
 * it is the balloon's set, scaled and faded by balloonBlend, which Human::Update moves between 0
 * and 1.
 */
#include "environment/ParticlesObject.h"
#include "flow/ScreenTransforms.h"
#include "framework/core/New.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"
#include "objects/OrientedAnimation.h"
#include "units/people/FootPrint.h"
#include "units/people/Human.h"
#include "units/tasks/Task.h"

#include <cmath>
#include <numbers>

namespace Game {

namespace {

constexpr int32_t kHumanSnowGroup = 2;
constexpr FloatPoint kHumanBalloonShift = {90.0f, 100.0f};
constexpr std::array<const char*, OrientedAnimation::kDirections> kHumanFacingNames = {
    "n", "ne", "e", "se", "s", "sw", "w", "nw"};

// An unknown name gives slot 0, the same as "n".
int32_t HumanFacingSlot(const char* facing)
{
    for (int32_t i = 0; i < OrientedAnimation::kDirections; ++i) {
        if (String(facing) == String(kHumanFacingNames[size_t(i)])) {
            return i;
        }
    }
    return 0;
}

} // namespace

void Human::LeaveFootPrints(const Task& step, std::span<const FootFrame> frames)
{
    if (!animationSet || step.planRoute != 1 || step.route.Count() == 0 ||
        TerrainGroupUnderFoot() != kHumanSnowGroup) {
        return;
    }
    for (const FootFrame& foot : frames) {
        if (animationSet->IsAtFrame(foot.frame)) {
            // The + 1 lets direction 0 carry a sign: direction 2 on the other foot gives -3. The
            // print adds itself to the level, so the result is not kept.
            New<FootPrint>(foot.sign * (direction + 1), FloatPoint{x, y}, GetHotSpot());
            return;
        }
    }
}

void Human::PlayHere(const ResourceRef<SoundSample>& sound) const
{
    if (sound) {
        sound->PlayAt({x, y}, false);
    }
}

HandleOf<OrientedAnimation> Human::AddFacingSet(const char* action, const String& folder,
                                                const std::array<const char*, 5>& facings)
{
    HandleOf<OrientedAnimation> set = NewOrientedAnimation();
    for (const char* facing : facings) {
        const EngineRef<SpriteAnimation> sprite =
            Resources::GetSpriteAnimation(folder + String("\\") + String(facing));
        const int32_t slot = HumanFacingSlot(facing);
        set->directions.At(slot) = New<Animation>(sprite, false, false);
        // Slot 7, "nw", also fills slot 1, "ne", mirrored. Slots 0 and 4 are left out: 8 - 0 is
        // past the end, and 8 - 4 would overwrite "s" with its own mirror image.
        if (slot % 4 != 0) {
            set->directions.At(OrientedAnimation::kDirections - slot) =
                New<Animation>(sprite, true, false);
        }
    }
    // With an empty action the set can be reached just through the returned handle.
    if (action[0] != '\0') {
        animations.Insert(String(action), Handle(set));
    }
    return set;
}

HandleOf<OrientedAnimation> Human::AddSingleSet(const char* action, const String& image,
                                                bool pingPong, bool mirrorWest)
{
    HandleOf<OrientedAnimation> set = NewOrientedAnimation();
    const EngineRef<SpriteAnimation> sprite = Resources::GetSpriteAnimation(image);
    for (int32_t i = 0; i < OrientedAnimation::kDirections; ++i) {
        const bool mirrored = mirrorWest && (i == 0 || i >= 5);
        HandleOf<Animation> animation = New<Animation>(sprite, mirrored, false);
        if (pingPong) {
            animation->playMode = Animation::PingPong;
        }
        set->directions.At(i) = Handle(animation);
    }
    animations.Insert(String(action), Handle(set));
    return set;
}

void Human::StandIdle(const HandleOf<OrientedAnimation>& idle)
{
    idleAnimation = String("idle");
    walkAnimation = String("move");
    animationSet = idle;
    animationSet->sharedTime = Random::Float(0.0f, 1.0f);
}

void Human::DrawFigure(Renderer* renderer, const OrientedAnimation* balloonSet)
{
    // The null test on animationSet keeps a null balloonSet from matching an empty set.
    if (animationSet && animationSet.Get() == balloonSet) {
        DrawBalloon(renderer);
    } else if (animationSet) {
        animationSet->Draw(renderer, {x, y}, Handle(ownIndex));
    }
    if (ferryingWithLoad && ferryBag) {
        ferryBag->Draw(renderer, {x, y}, Color::White);
    }
}

void Human::DrawDust(Renderer* renderer)
{
    runDust->DrawParticles(renderer);
    walkDust->DrawParticles(renderer);
}

// The sine grows fast at first: half a blend already gives 0.71 of the size. BalloonAlpha squares
// the blend instead and gives 63 of 255 there.
float Human::BalloonScale(float blend)
{
    if (blend >= 1.0f) {
        return 1.0f;
    }
    return blend <= 0.0f ? 0.0f : std::sin(blend * std::numbers::pi_v<float> / 2.0f);
}

int32_t Human::BalloonAlpha(float blend)
{
    return static_cast<int32_t>(blend * blend * 255.0f);
}

// The balloon grows out of the hot spot and stands up and left of the plain
// figures, so that its rider's shadow falls on the walker's position.
void Human::DrawBalloon(Renderer* renderer)
{
    const Transform2D keptTransform = renderer->transform2D;
    const Color keptTint = renderer->tint;
    // The tint changes just between the two flushes, which keeps it off what was queued before and
    // what follows.
    renderer->Flush();
    renderer->tint.a = static_cast<uint8_t>(keptTint.a * BalloonAlpha(balloonBlend) / 255);
    const FloatPoint spot = GetHotSpot();
    // The pivot lies the shift away from the hot spot, and the translation below takes it back:
    // for a walker at (0, 0) with hot spot (64, 100) the pivot is (154, 200), which lands on (64,
    // 100) at every scale. At full size the figure stands 90 left and 100 up.
    const FloatPoint pivot = {x + spot.x + kHumanBalloonShift.x, y + spot.y + kHumanBalloonShift.y};
    const Transform2D grow =
        Transform2D::AboutPivot(Transform2D::Scale(BalloonScale(balloonBlend)), pivot);
    renderer->transform2D =
        Then(Then(grow, Translation(-kHumanBalloonShift.x, -kHumanBalloonShift.y)), keptTransform);
    animationSet->Draw(renderer, {x, y}, Handle(ownIndex));
    renderer->Flush();
    renderer->transform2D = keptTransform;
    renderer->tint = keptTint;
}

} // namespace Game
