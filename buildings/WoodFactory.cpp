/*
 * Runs a lumber mill whose work look, smoke and saw sound all follow one blend value, extraFade.
 * Update first lets UpdateBlend move it according to the work progress, then UpdateSawing reads
 * the new value, so smoke and sound switch in the same update in which the blend reaches or leaves
 * full strength. DrawBody uses the same value as the work look's opacity. Init must have run
 * before any of this, as the looks, smoke and settings are used without null tests.
 */
#include "buildings/WoodFactory.h"

#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"

#include <algorithm>

namespace Game {

namespace {

// Per second, so a full fade takes a third of a second.
constexpr float kMillBlendRate = 3.0f;
constexpr float kSmokeClockRate = 0.5f;
// The mill's looks sit this much higher on a build place.
constexpr int32_t kMillPlaceLift = 20;

HandleOf<Animation> NewMillLook(const char* name)
{
    return NewAnimation(String("data\\images\\objects\\buildings\\woodfactory1\\") + String(name));
}

} // namespace

WoodFactory::WoodFactory()
{
    Init();
}

void WoodFactory::Init()
{
    idleAnimation = NewMillLook("sawmill_idle");
    workAnimation = NewMillLook("sawmill_work");
    LoadSeasonLooks("woodfactory1");
    smoke = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\house_smoke.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\WoodFactorySmoke\\Particles")), false));
    smokeTimer = 0.0f;
    MetadataNative::Sawmill& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Factories.Sawmill;
    // Made before InitKind, which is handed the factory fields taken from it.
    settings = New<Metadata::Sawmill>(&record);
    InitKind("woodfactory1 info", &gGame->objectsInfo.WoodFactory1,
             "Objects\\Buildings\\WoodFactory1", "Objects\\Building\\WoodFactory1_",
             settings->GetFactoriesField()->GetFields());
    firstSound = SlotSound("saw");
    InitClicks(kDemolishGoal, "burning wood factory 1 info", "burned wood factory 1 info");
}

void WoodFactory::OnAdd(Handle screen)
{
    Factory::OnAdd(screen);
    GameScreen::Add(screen, smoke);
}

void WoodFactory::OnRemove(Handle screen)
{
    Factory::OnRemove(screen);
    GameScreen::Remove(screen, smoke);
}

void WoodFactory::OnBuildFinished()
{
    FinishConstruction("woodfactory1 info", "action_build_farm", kBuildGoal, "woodfactory_finish");
}

void WoodFactory::OnDemolishFinished()
{
    FinishDemolition("action_demolish_lumbermill");
}

void WoodFactory::Update(float dt)
{
    Factory::Update(dt);
    if (!Standing() || Burns()) {
        return;
    }
    UpdateBlend(dt);
    smoke->anchor = {x + w * 0.5f, y + h * 0.5f};
    UpdateSawing(dt);
    Advance(*idleAnimation, dt);
    Advance(*workAnimation, dt);
}

void WoodFactory::UpdateBlend(float dt)
{
    // A progress of exactly 0 still counts as idle.
    const bool working = workProgress > 0.0f && !almostDone;
    // The clamp lands on exactly 1, which UpdateSawing's test relies on: 0.9 with a dt of 0.1
    // would reach 1.2 and is cut to 1.
    extraFade =
        std::clamp(extraFade + (working ? kMillBlendRate : -kMillBlendRate) * dt, 0.0f, 1.0f);
}

void WoodFactory::UpdateSawing(float dt)
{
    if (extraFade < 1.0f) {
        // Left full while the blend is below full strength, so the first update at full strength
        // puffs at once instead of after 2 s.
        smokeTimer = 1.0f;
        smoke->Stop();
        StopSound(firstSoundInstance);
        return;
    }
    smokeTimer = std::clamp(smokeTimer + kSmokeClockRate * dt, 0.0f, 1.0f);
    // An exact comparison is enough, because the clamp above stops the clock at precisely 1.
    if (smokeTimer == 1.0f) {
        smokeTimer = 0.0f;
        smoke->Stop();
        smoke->Start(0.0f);
    }
    // Runs on every update at full strength; the check for a playing instance keeps loops from
    // piling up and starts a new one if the last has ended.
    if (!(firstSoundInstance && firstSoundInstance->IsPlaying()) && firstSound) {
        firstSoundInstance = firstSound->PlayAt({x, y}, true);
    }
}

void WoodFactory::DrawBody(Renderer* renderer)
{
    BuildingObject::DrawBody(renderer);
    DrawDecorations(renderer);
    if (Standing()) {
        IntPoint at = PlacementPoint();
        if (buildPlace) {
            at.y -= kMillPlaceLift;
        }
        // The idle look stays opaque under the fading work look, so a half-done blend doesn't let
        // the background through. The ice goes on last, over looks and smoke.
        idleAnimation->Draw(renderer, ClipPoint(at, *settings->GetIdleClip()), Color::White);
        workAnimation->Draw(renderer, ClipPoint(at, *settings->GetWorkClip()),
                            Color::White.WithAlpha(extraFade));
        smoke->DrawParticles(renderer);
    }
    DrawIce(renderer);
}

} // namespace Game
