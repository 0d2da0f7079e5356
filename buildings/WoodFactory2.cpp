/*
 * Runs a mill with an open saw, shown as a moving and a resting set of layers mixed by extraFade.
 * Update moves that value first and then advances or rewinds the moving looks, and DrawAnimation
 * turns it into opacities, adding the charring from the glow. The sound does not follow the blend:
 * PlayWorkerSound starts it and OnCollectDone stops it, sharing firstSoundInstance. Init has to
 * come first, since the looks and settings are used without null tests.
 */
#include "buildings/WoodFactory2.h"

#include "flow/Game.h"
#include "flow/GameplayFactors.h"
#include "framework/main/GameMain.h"
#include "framework/render/Math.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

constexpr float kSawBlendRate = 3.0f;

HandleOf<Animation> NewSawLook(const char* name)
{
    return NewAnimation(String("data\\images\\objects\\buildings\\woodfactory2\\") + String(name));
}

} // namespace

WoodFactory2::WoodFactory2(bool test)
{
    Init(test);
}

void WoodFactory2::Init(bool test)
{
    testVariant = test;
    workerAnimation = NewSawLook("worker");
    sawAnimation = NewSawLook("saw");
    woodAnimation = NewSawLook("wood");
    fenceImage = NewSawLook("fence");
    rollStatic = NewSawLook("roll_static");
    sawStatic = NewSawLook("saw_static");
    burningFence = NewSawLook("burning_fence");
    burningSawStatic = NewSawLook("burning_saw_static");
    LoadSeasonLooks("woodfactory2");
    MetadataNative::Sawmill& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Factories.ImprovedSawmill;
    settings = New<Metadata::Sawmill>(&record);
    // The test variant differs only in these two descriptor names; looks, settings and info texts
    // are the same for both.
    InitKind("woodfactory2 info", &gGame->objectsInfo.WoodFactory2,
             test ? "Objects\\Buildings\\WoodFactory2_test" : "Objects\\Buildings\\WoodFactory2",
             test ? "Objects\\Building\\WoodFactory_2_test" : "Objects\\Building\\WoodFactory_2",
             settings->GetFactoriesField()->GetFields());
    firstSound = SlotSound("saw_circular");
    InitClicks(kDemolishGoal, "burning wood factory 2 info", "burned wood factory 2 info");
}

void WoodFactory2::OnBuildFinished()
{
    FinishConstruction("woodfactory2 info", "action_build_farm", kBuildGoal, "woodfactory_finish");
}

void WoodFactory2::OnDemolishFinished()
{
    FinishDemolition("action_demolish_improved_lumbermill");
}

void WoodFactory2::PlayWorkerSound(Handle step)
{
    // The handle is moved into the base call, so it must not be read after this line.
    Factory::PlayWorkerSound(std::move(step));
    if (firstSound) {
        firstSoundInstance = firstSound->PlayAt({x, y}, true);
    }
}

void WoodFactory2::OnCollectDone(Handle step)
{
    Factory::OnCollectDone(std::move(step));
    StopSound(firstSoundInstance);
}

void WoodFactory2::Update(float dt)
{
    Factory::Update(dt);
    // A broken mill still gets the base update, but its blend and looks stay frozen where they
    // were.
    if (broken) {
        return;
    }
    UpdateBlend(dt);
    UpdateLooks(dt);
}

void WoodFactory2::UpdateBlend(float dt)
{
    // Fire counts as not working, so the blend runs down to 0 and the resting saw, the one that
    // can char, takes over.
    const bool working = workProgress > 0.0f && !almostDone && !Burns();
    extraFade = std::clamp(extraFade + (working ? kSawBlendRate : -kSawBlendRate) * dt, 0.0f, 1.0f);
}

void WoodFactory2::UpdateLooks(float dt)
{
    const std::array<Animation*, 3> looks = {workerAnimation.Get(), sawAnimation.Get(),
                                             woodAnimation.Get()};
    // Rewinds only once the clamp has brought the blend to exactly 0, when the moving looks are
    // invisible and the jump to their first frame can't be seen.
    if (extraFade == 0.0f && workProgress < 0.0f && almostDone) {
        for (Animation* look : looks) {
            look->Rewind();
        }
        return;
    }
    for (Animation* look : looks) {
        // A production factor below 1 doesn't slow the looks: 0.5 still plays at normal speed,
        // while 2 plays twice as fast.
        Advance(*look, dt * std::max(1.0f, ProductionSpeedFactor));
    }
}

void WoodFactory2::DrawBody(Renderer* renderer)
{
    BuildingObject::DrawBody(renderer);
    DrawDecorations(renderer);
    DrawAnimation(renderer);
    DrawIce(renderer);
}

void WoodFactory2::DrawAnimation(Renderer* renderer)
{
    if (!Standing()) {
        return;
    }
    const FloatPoint at = ClipPoint(PlacementPoint(), *settings->GetWorkClip());
    const float working = extraFade;
    const float resting = 1.0f - working;
    const float glow = GetGlow();
    // Clean and charred saw overlap while the fire grows: at rest with a glow of 0.25 the charred
    // one is at 0.5 and the clean one at about 0.94. Once burnt, the charred one is full and the
    // clean one is left out.
    float charred = resting * (burnt ? 1.0f : Math::Sqrt(glow));
    if (demolishing) {
        // Demolition fades the charred saw with the progress value: 0.4 leaves it at 0.4 of its
        // opacity.
        charred *= buildProgress;
    }
    const auto draw = [renderer, &at](Animation& look, float alpha) {
        look.Draw(renderer, at, Color::White.WithAlpha(alpha));
    };
    // Later layers cover earlier ones: log and worker go over the saw, and the fence comes last,
    // always opaque, in front of them all.
    draw(*sawAnimation, working);
    if (!burnt) {
        draw(*sawStatic, resting * (1.0f - glow * glow));
    }
    draw(*burningSawStatic, charred);
    draw(*woodAnimation, working);
    draw(*workerAnimation, working);
    draw(*rollStatic, resting);
    draw(Burns() ? *burningFence : *fenceImage, 1.0f);
}

} // namespace Game
