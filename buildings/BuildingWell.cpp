/*
 * Runs a spring that workers turn into a well. Init picks the pictures by the type's variant,
 * creates the ground and both effects, and draws the first splash delay. Update counts that delay
 * down while buildLevel is exactly 0. DoAction orders one work step whose callbacks carry
 * buildLevel from 0 to 1, and that same value is the opacity Draw gives the well. An unknown
 * variant leaves wellLook empty, which Update and Draw check before they do anything visible.
 */
#include "buildings/BuildingWell.h"

#include "buildings/BuildingEvents.h"
#include "buildings/Ship.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

constexpr const char* kWellPlaces[BuildingWell::kVariants] = {
    "data\\images\\wells\\place_0", "data\\images\\wells\\place_1", "data\\images\\wells\\place_2",
    "data\\images\\wells\\place_3", "data\\images\\wells\\place_4", "data\\images\\wells\\place_5",
};

// Splashes come every three quarters to five quarters of the row's period.
float NextSplashIn(const ObjectInfo& row)
{
    // A TimeUpdate of 4 gives a wait between 3 and 5 seconds.
    return Random::Float(0.75f * row.TimeUpdate, 1.25f * row.TimeUpdate);
}

} // namespace

BuildingWell::BuildingWell(Handle screen, ObjectEditor* type)
{
    Init(screen, type);
}

BuildingWell::~BuildingWell() = default;

void BuildingWell::Init(Handle screen, ObjectEditor* type)
{
    typeDescriptor = type;
    actionInfo = &gGame->objectsInfo.Well;
    textKey = String("well info");
    // Without a type the well falls back to variant 0, which has pictures.
    const int32_t variant = type != nullptr ? type->Variant : 0;
    // Only 0 to 5 may index kWellPlaces. A variant of -1 or 6 takes the other branch, and both
    // picture handles stay empty.
    if (variant >= 0 && variant < kVariants) {
        placeObject = New<AnimationObject>(kWellPlaces[variant]);
        wellLook = NewAnimation("data\\images\\wells\\well_0");
    } else {
        LogPrintf("Well: variant %d has no pictures; it shows nothing and takes no clicks",
                  variant);
        selectable = false;
    }
    // The ground joins the screen here already, while the water effect waits for OnAdd.
    if (placeObject && screen) {
        GameScreen::Add(screen, placeObject);
    }
    waterEffect = New<ParticlesObject>(
        String("data\\particles\\well_water_splash.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\Well\\WaterParticles")), false, WString());
    buildDust = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\build_dust.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\Well\\BuildDustParticles")), true));
    // The goal is looked up once and held until OnBuildDone advances and releases it.
    goalLink = LevelGoal(kGoal);
    goalBound = true;
    buildLevel = 0.0f;
    // A timer left at 0 would make the first Update splash at once.
    splashTimer = NextSplashIn(*actionInfo);
    outlineIndex = 0;
    RefreshLevelWalkGrid();
}

void BuildingWell::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(screen, waterEffect);
}

void BuildingWell::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(screen, waterEffect);
    if (placeObject) {
        GameScreen::Remove(screen, placeObject);
    }
}

void BuildingWell::Update(float dt)
{
    const FloatPoint centre = {x + w / 2.0f, y + h / 2.0f};
    // The anchors are set ahead of the early return below, so the dust still follows the well
    // while it is being built.
    waterEffect->anchor = centre;
    buildDust->anchor = centre;
    if (placeObject) {
        placeObject->SetPosition({x, y});
    }
    MapObject::Update(dt);
    // The exact comparison works because Init stores a literal 0, and the first fraction above it
    // ends the splashing.
    if (!wellLook || buildLevel != 0.0f) {
        return;
    }
    // The timer is tested before it is reduced, so the splash comes one call after it runs out:
    // 0.01 left with a dt of 0.02 becomes -0.01, and the next Update splashes.
    if (splashTimer <= 0.0f) {
        Splash();
    } else {
        splashTimer -= dt;
    }
}

void BuildingWell::Splash()
{
    waterEffect->Stop();
    waterEffect->Start(0.0f);
    // Without a new wait the timer would stay at or below 0 and every Update would splash again.
    splashTimer = NextSplashIn(*actionInfo);
    // If the sound is not found, the splash is silent.
    if (const EngineRef<SoundSample> fountain =
            Resources::GetSound(String("bonus_level_2_fontain"))) {
        fountain->PlayAt({x, y}, false);
    }
}

void BuildingWell::UpdateBounds()
{
    FitToSprite(PlacedPoint(*this), wellLook.Get());
}

void BuildingWell::Draw(Renderer* renderer)
{
    if (!wellLook) {
        return;
    }
    // At a buildLevel of 0.25 the well is a quarter opaque over its ground, which is a screen
    // object and not drawn here.
    wellLook->Draw(renderer, PlacedPoint(*this), Color::White.WithAlpha(buildLevel));
    waterEffect->DrawParticles(renderer);
}

void BuildingWell::DoAction()
{
    WorkStep building;
    building.action = String("build");
    building.duration = actionInfo->TimeCost;
    building.onStart = Delegate(ownIndex, &BuildingWell::OnBuildStart);
    building.onProgress = Delegate(ownIndex, &BuildingWell::OnBuildProgress);
    building.onFinish = Delegate(ownIndex, &BuildingWell::OnBuildDone);
    building.idleAfter = false;
    OrderStandardJob(*this, *actionInfo, building);
}

void BuildingWell::OnBuildStart(Handle)
{
    waterEffect->Stop();
    buildDust->Start(0.0f);
}

void BuildingWell::OnBuildProgress(Handle step)
{
    // Both get the same fraction, but they part in OnBuildDone: workProgress returns to -1 for no
    // work, buildLevel stays at 1.
    buildLevel = workProgress = StepFraction(step);
}

void BuildingWell::OnBuildDone(Handle)
{
    workProgress = -1.0f;
    // Set outright, so the well ends fully opaque even if the last progress report fell short of
    // 1.
    buildLevel = 1.0f;
    buildDust->Stop();
    AdvanceGoal(goalLink, Handle(ownIndex));
    // Released only after AdvanceGoal has used it.
    goalLink.Release();
    outlineIndex = 1;
    // Comes after the outlineIndex change, as in Init, so that the grid is refreshed with the new
    // outline in place.
    RefreshLevelWalkGrid();
    selectable = acceptsTouch = false;
}

} // namespace Game
