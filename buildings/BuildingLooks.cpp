// How a building is drawn: the site, the building rising and sinking, the
// broken look, ice, snow, moss, festive decorations and their lights.
#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "engine/graphics/BlendState.h"
#include "environment/ParticlesObject.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"

namespace Game {

namespace {

// Index into the shared EaseCurves table; DrawIce reads this curve at iceLevel to get the ice's
// alpha.
constexpr int kBuildingIceCurve = 3;
constexpr int kHammerPulseCurve = 10;
// Radians per second, so one twinkle lasts 2π / 4, about 1.57 seconds.
constexpr float kLightTwinkleRate = 4.0f;
constexpr float kLightPeak = 0.75f;

FloatPoint Shifted(const FloatPoint& at, const IntPoint& offset)
{
    return {at.x + static_cast<float>(offset.x), at.y + static_cast<float>(offset.y)};
}

bool SpecialBlend(const Renderer* renderer)
{
    return renderer->GetBlendState() != nullptr;
}

} // namespace

// Each piece of the frame is cut from its own bottom edge, not from that of the whole picture. The
// fraction isn't held to 1, so callers pass 0..1; at 0 or below nothing is drawn.
void DrawLookRevealed(Renderer* renderer, Animation& look, const FloatPoint& at, float fraction,
                      const Color& colour)
{
    if (!look.sprite || fraction <= 0.0f) {
        return;
    }
    look.UpdateFrame();
    SpriteAnimation& sprite = *look.sprite.Get();
    // The index is checked after UpdateFrame and before it is used to reach into the frames.
    if (look.frame < 0 || look.frame >= sprite.FrameCount()) {
        return;
    }
    const FloatPoint offset = look.Offset();
    for (AnimationSprite& piece : sprite.frames.At(look.frame)) {
        SpriteImage picture = sprite.GetSpriteImage(piece);
        const FloatRect& source = picture.source;
        // The negative height makes the rectangle run upwards from the piece's bottom edge. With a
        // fraction of 0.25, a piece 80 high covers only its lowest 20 points.
        const FloatRect target{at.x + offset.x + piece.x, at.y + offset.y + piece.y + piece.height,
                               piece.width, -fraction * piece.height};
        // The source is cut by the same share from its own bottom, so the picture is uncovered and
        // not squashed.
        const FloatRect cut{source.x, source.y + source.height, source.width,
                            -fraction * source.height};
        renderer->DrawImage(std::move(picture.image), target, cut, colour);
    }
}

// The caller must put the returned transform back after drawing. It is returned even when nothing
// pulses, so that can be done without a test.
Transform2D BuildingObject::PushHammerPulse(Renderer* renderer, bool pulsing, float pulseTime) const
{
    const Transform2D saved = renderer->transform2D;
    if (pulsing) {
        const float s = EaseCurves[kHammerPulseCurve].Evaluate(pulseTime);
        // The pulse acts in map space, before the view's transform.
        Transform2D pulse =
            Transform2D::AboutPivot(Transform2D::Scale(s), {x + w * 0.5f, y + h * 0.5f});
        pulse.Multiply(saved);
        renderer->transform2D = pulse;
    }
    return saved;
}

void BuildingObject::DrawRevealed(Renderer* renderer, const HandleOf<Animation>& look,
                                  float fraction, float alpha)
{
    if (look) {
        DrawLookRevealed(renderer, *look, {Math::Floor(x), Math::Floor(y)}, fraction,
                         Color::White.WithAlpha(alpha));
    }
}

// A building that neither burns nor is burnt takes the plain path through DrawBody. Otherwise
// DrawFire draws in its place, and the flames and smoke follow on top.
void BuildingObject::Draw(Renderer* renderer)
{
    if (!IsOnFire() && !burnt) {
        DrawBody(renderer);
        return;
    }
    DrawFire(renderer);
    if (SpecialBlend(renderer)) {
        return;
    }
    // The flames go first and the smoke over them, each set with its own alpha carried by the
    // renderer's tint.
    const struct {
        float alpha;
        const Array<HandleOf<ParticlesObject>>* effects;
    } passes[] = {{GetFireIntensity(), &fireEffects}, {GetGlow(), &smokeEffects}};
    const Color kept = renderer->tint;
    for (const auto& pass : passes) {
        // What is already queued has to go out before the tint changes, or it would be drawn with
        // the next pass's alpha.
        renderer->Flush();
        renderer->tint = Color::White.WithAlpha(pass.alpha);
        for (const HandleOf<ParticlesObject>& effect : *pass.effects) {
            effect->DrawParticles(renderer);
        }
    }
    renderer->Flush();
    renderer->tint = kept;
}

void BuildingObject::DrawBody(Renderer* renderer)
{
    const FloatPoint at{Math::Floor(x), Math::Floor(y)};
    Metadata::BuildingFields& looks = *buildingFields;
    if (broken) {
        const HandleOf<Animation> brokenLook = looks.GetBroken();
        // While a ruin is demolished it fades with buildProgress instead of sinking: at 0.3 it is
        // drawn at 30 percent alpha.
        if (demolishing) {
            brokenLook->Draw(renderer, at, Color::White.WithAlpha(buildProgress));
        } else {
            brokenLook->Draw(renderer, at, Color::White);
            // workProgress is -1 without a step, so the whole building rises over the ruin only
            // once repair work has begun.
            if (workProgress > 0.0f) {
                DrawRevealed(renderer, looks.GetImage(), buildProgress, 1.0f);
            }
        }
    } else {
        // The empty site shows behind an unfinished building but not behind one being demolished.
        // The building goes over it, so at a buildProgress of 0.4 its lowest 40 percent hides that
        // part of the site.
        if (buildProgress < 1.0f && !demolishing) {
            looks.GetNullPhase()->Draw(renderer, at, Color::White);
            looks.GetNullPhaseFlag()->Draw(renderer, at, Color::White);
        }
        DrawRevealed(renderer, looks.GetImage(), buildProgress, 1.0f);
    }
    upgradeEffect->DrawParticles(renderer);
}

// Either descriptor is enough: a flag set on the build place decides at once, and one unset there
// still leaves the building's own to be asked. The member pointer lets one function serve both
// Snow and Moss.
bool BuildingObject::PlaceAttribute(bool GameObjectEditor::*flag) const
{
    const GameObject* place = ObjectOf(buildPlace);
    if (place != nullptr && place->instanceDescriptor != nullptr &&
        place->instanceDescriptor->*flag) {
        return true;
    }
    return instanceDescriptor != nullptr && instanceDescriptor->*flag;
}

// iceLevel is held to 0..1 by UpdateFrost, so the curve is read only within that range.
void BuildingObject::DrawIce(Renderer* renderer)
{
    if (SpecialBlend(renderer) || !PlaceAttribute(&GameObjectEditor::Snow)) {
        return;
    }
    const float alpha = EaseCurves[kBuildingIceCurve].Evaluate(iceLevel);
    iceLook->Draw(renderer,
                  Shifted({Math::Floor(x), Math::Floor(y)}, buildingFields->record->IceOffset),
                  Color::White.WithAlpha(alpha));
}

void BuildingObject::DrawDecorations(Renderer* renderer)
{
    const FloatPoint at{Math::Floor(x), Math::Floor(y)};
    const MetadataNative::BuildingFields& record = *buildingFields->record;
    if (!SpecialBlend(renderer)) {
        if (PlaceAttribute(&GameObjectEditor::Snow)) {
            if (!broken && snowLook) {
                snowLook->Draw(renderer, Shifted(at, record.SnowOffset),
                               Color::White.WithAlpha(snowFade));
            } else if (brokenSnowLook) {
                brokenSnowLook->Draw(renderer, Shifted(at, record.SnowBrokenOffset), Color::White);
            }
        }
        // Moss waits until the building is more than nine tenths up, as it is drawn whole and
        // would otherwise hang above the rising walls. It shares the snow's offset.
        if (mossLook && !broken && buildProgress > 0.9f &&
            PlaceAttribute(&GameObjectEditor::Moss)) {
            mossLook->Draw(renderer, Shifted(at, record.SnowOffset), Color::White);
        }
    }
    const auto* place = ObjectAs<BuildPlace>(buildPlace);
    if (!decorationLook || place == nullptr) {
        return;
    }
    // The decorations rise with the building through the same cut, and the build place's
    // festiveFactor sets their alpha. Without a build place there are none.
    DrawLookRevealed(renderer, *decorationLook, Shifted(at, record.DecorationsOffest),
                     buildProgress, Color::White.WithAlpha(place->festiveFactor));
    // The comparison is exact, so the lights wait for a buildProgress of precisely 1.
    if (buildingFields->GetImage()->sprite && buildProgress == 1.0f) {
        DrawLights(renderer, place->festiveFactor);
    }
}

void BuildingObject::DrawLights(Renderer* renderer, float festive)
{
    // The blend state in force is kept and put back at the end, as DrawLights can also be called
    // while a special one is set.
    const BlendState* kept = renderer->GetBlendState();
    renderer->SetBlendState(&BlendState::Additive);
    HandleOf<Metadata::DecorLight> decor = buildingFields->GetDecorLight();
    HandleOf<Animation> light = decor->GetLight();
    const FloatPoint base = Shifted({Math::Floor(x), Math::Floor(y)}, decor->record->Offset);
    for (int32_t i = 0; i < decor->record->LightList.Count(); ++i) {
        const FloatPoint at = Shifted(base, decor->GetLightListItem(i));
        // The sine plus 1 runs from 0 to 2, and adding the index puts neighbouring lights one
        // radian apart. Halved and scaled by kLightPeak, the alpha runs from 0 to 0.75 of festive:
        // light 0 at clock 0 has a wave of 1 and so 0.375 at full festivity.
        const float wave = Math::Sin(kLightTwinkleRate * clock + static_cast<float>(i)) + 1.0f;
        light->Draw(renderer, at, Color::White.WithAlpha(wave * festive * 0.5f * kLightPeak));
    }
    renderer->SetBlendState(kept);
}

} // namespace Game
