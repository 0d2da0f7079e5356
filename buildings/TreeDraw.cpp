// The tree's drawing: standing, swaying and shaken, falling, burning or
// charred, growing in and being restored.
#include "buildings/Tree.h"

#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"

#include <cmath>
#include <optional>

namespace Game {

namespace {

// Each frame Draw picks one of three paths: DrawRegrowing for a tree growing in or being restored,
// DrawFire for a burning or charred one, DrawTree for the rest. The fall and the growth turn the
// whole picture by replacing the renderer's transform for the length of a scope, while layers fade
// through the renderer's tint, which is put back afterwards. CrownX gives living crowns, fruit and
// charred crowns the same sideways offset, so the layers stay aligned when they are mixed. The
// tree's clocks and levels are only read here.
constexpr int32_t kTreeGrowSwayCurve = 1;
constexpr int32_t kTreeGrowScaleCurve = 2;
constexpr int32_t kTreeShakeCurves[] = {11, 12};
constexpr int32_t kTreeFallAngleCurve = 13;

void DrawTreePart(Renderer* renderer, const HandleOf<Animation>& part, float x, float y,
                  const Color& colour)
{
    if (part) {
        part->Draw(renderer, {x, y}, colour);
    }
}

// The transform in force with the local one applied before it, about the
// pivot, until the guard ends.
class TreeTransform {
public:
    // Keeps a copy of the transform in force, so nested guards unwind correctly as long as they
    // end in reverse order. The renderer must outlive the guard.
    TreeTransform(Renderer* renderer, const Transform2D& local, const FloatPoint& pivot)
        : m_renderer(renderer), m_saved(renderer->transform2D)
    {
        Transform2D applied = Transform2D::AboutPivot(local, pivot);
        applied.Multiply(m_saved);
        renderer->transform2D = applied;
    }
    ~TreeTransform() { m_renderer->transform2D = m_saved; }
    TreeTransform(const TreeTransform&) = delete;
    TreeTransform& operator=(const TreeTransform&) = delete;

private:
    Renderer* m_renderer;
    Transform2D m_saved;
};

} // namespace

float Tree::CrownX(int32_t crown) const
{
    // The second crown sways twice as far as the first: a sine of 0.5 moves crown 0 by 0.5 and
    // crown 1 by 1.0. The index also picks the shake curve unchecked, so only 0 and 1 are valid.
    const float sway = static_cast<float>(crown + 1) * Math::Sin(swayClock);
    return PlacedPosition().x + EaseCurves[kTreeShakeCurves[crown]].Evaluate(shakeClock) + sway;
}

void Tree::Draw(Renderer* renderer)
{
    // A tree being restored skips the delay; another regrowing tree goes through the checks below
    // until its delay has run out.
    if (regrowing && (regrowDelay <= 0.0f || restoring)) {
        DrawRegrowing(renderer);
        return;
    }
    if (!present) {
        return;
    }
    // Optional, so that the turn is set up only for a falling tree yet lasts until the end of
    // Draw, covering whichever drawing call follows.
    std::optional<TreeTransform> falling;
    if (fallProgress > 0.0f) {
        // Cubing holds the turn back at first: a curve value of 0.5 gives 0.125, while 1 stays 1.
        const float turn = std::pow(EaseCurves[kTreeFallAngleCurve].Evaluate(fallProgress), 3.0f);
        const FloatPoint hotSpot = GetHotSpot();
        falling.emplace(renderer, Transform2D::Rotation(turn),
                        FloatPoint{x + hotSpot.x, y + hotSpot.y});
    }
    if (IsOnFire() || burnt) {
        DrawFire(renderer);
    } else {
        DrawTree(renderer);
    }
}

void Tree::DrawTree(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    Color colour = instanceDescriptor != nullptr ? instanceDescriptor->TintColor : Color::White;
    const float placedAlpha = instanceDescriptor != nullptr ? instanceDescriptor->Alpha : 1.0f;
    // The cast cuts off the fraction, so an Alpha of 0.5 becomes 127. The product must fit a byte,
    // as converting a float outside that range is undefined.
    colour.a = static_cast<uint8_t>(placedAlpha * 255.0f);
    colour = colour.WithAlpha(visibility);
    // A pass that tints green apart from blue shows the crowns alone, in white.
    const Color tint = renderer->tint;
    if (tint.g != tint.b) {
        colour = Color::White;
    } else {
        DrawTreePart(renderer, trunk, at.x, at.y, colour);
    }
    DrawTreePart(renderer, crown1, CrownX(0), at.y, colour);
    DrawTreePart(renderer, crown2, CrownX(1), at.y, colour);
    if (fruit1 && fruit2) {
        const Color fruitColour = colour.WithAlpha(fruitShare);
        DrawTreePart(renderer, fruit1, CrownX(0), at.y, fruitColour);
        DrawTreePart(renderer, fruit2, CrownX(1), at.y, fruitColour);
    }
}

void Tree::DrawTreeFaded(Renderer* renderer, float factor)
{
    const Color kept = renderer->tint;
    // DrawTree works out its own colours, so the extra fade has to go through the renderer's tint.
    renderer->tint = kept.WithAlpha(factor);
    DrawTree(renderer);
    renderer->tint = kept;
}

void Tree::DrawCharred(Renderer* renderer, float opacity)
{
    const Color colour = Color::White.WithAlpha(opacity);
    const float top = PlacedPosition().y;
    DrawTreePart(renderer, burntTrunk, PlacedPosition().x, top, colour);
    DrawTreePart(renderer, burntCrown1, CrownX(0), top, colour);
    DrawTreePart(renderer, burntCrown2, CrownX(1), top, colour);
}

void Tree::DrawFlames(Renderer* renderer, float factor)
{
    if (!fireParticles) {
        return;
    }
    const Color kept = renderer->tint;
    // Flushed before the tint changes and again before it is put back, so that the faded tint
    // covers the particles and nothing queued around them.
    renderer->Flush();
    renderer->tint = kept.WithAlpha(factor);
    fireParticles->DrawParticles(renderer);
    renderer->Flush();
    renderer->tint = kept;
}

void Tree::DrawFire(Renderer* renderer)
{
    // No hover glow for a burning or charred tree.
    if (renderer->GetBlendState() != nullptr) {
        return;
    }
    const float glow = GetGlow();
    if (!burnt) {
        // The two layers overlap rather than share one opacity: at a glow of 0.5 the living tree
        // is at 0.75 and the charred one at about 0.71, so the tree doesn't turn see-through
        // midway.
        DrawTreeFaded(renderer, 1.0f - glow * glow);
    }
    // The charred tree fades with the fall like the living one.
    DrawCharred(renderer, (burnt ? 1.0f : std::sqrt(glow)) * visibility);
    DrawFlames(renderer, std::sqrt(burnLevel));
}

void Tree::DrawRegrowing(Renderer* renderer)
{
    if (restoring) {
        if (renderer->GetBlendState() != nullptr) {
            return;
        }
        // The same overlap, run backwards: at a restoreFade of 0.25 the living tree is at 0.5, the
        // charred one at about 0.94 and the flames at about 0.87. The value must stay within 0 and
        // 1, or a square root gets a negative number.
        DrawTreeFaded(renderer, std::sqrt(restoreFade));
        DrawCharred(renderer, 1.0f - restoreFade * restoreFade);
        DrawFlames(renderer, std::sqrt(1.0f - restoreFade));
        return;
    }
    Transform2D grow = Transform2D::Scale(EaseCurves[kTreeGrowScaleCurve].Evaluate(visibility));
    grow.Multiply(Transform2D::Rotation(EaseCurves[kTreeGrowSwayCurve].Evaluate(visibility)));
    const FloatPoint hotSpot = GetHotSpot();
    // Must be a named local: an unnamed guard would end at once and DrawTree would run with the
    // old transform.
    const TreeTransform growing(renderer, grow, {x + hotSpot.x, y + hotSpot.y});
    DrawTree(renderer);
}

} // namespace Game
