/*
 * A wigwam that is set alight as soon as it is built and can be put out by a water job. burnLevel
 * carries the fire: Init sets it to 1, the finished job to 0, and the strength of the flames is
 * derived from it. Draw blends a plain and a burning picture by the glow and lays the particles on
 * top. The particles are a separate screen object, so adding, removing and fire updates are passed
 * on to them.
 */
#include "obstacles/BurningVigvam.h"

#include "buildings/BuildingEvents.h"
#include "buildings/BuildingObject.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/WorkOrder.h"

#include <cmath>
#include <iterator>

namespace Game {

namespace {

// The two pictures are drawn over each other at the same place; flames names the descriptor of the
// particles.
struct VigvamLook {
    const char* plain;
    const char* burning;
    const char* flames;
};

// Indexed directly by the variant, so a row's position is its variant number and HasVariant takes
// its limit from the row count: 0 to 2 here.
constexpr VigvamLook kVigvamLooks[] = {
    {"data\\images\\objects\\buildings\\vigvam\\vigvam_0",
     "data\\images\\objects\\buildings\\vigvam\\burning_vigvam_0",
     "Objects\\BurningVigvam\\burnParticles_0"},
    {"data\\images\\objects\\buildings\\vigvam\\vigvam_1",
     "data\\images\\objects\\buildings\\vigvam\\burning_vigvam_1",
     "Objects\\BurningVigvam\\burnParticles_1"},
    {"data\\images\\objects\\buildings\\vigvam\\vigvam_2",
     "data\\images\\objects\\buildings\\vigvam\\burning_vigvam_2",
     "Objects\\BurningVigvam\\burnParticles_2"},
};

// The flames are warmed up by 5 to 10 seconds, so that wigwams burn out of step.
constexpr float kFlamesEarliest = 5.0f;
constexpr float kFlamesLatest = 10.0f;

} // namespace

BurningVigvam::BurningVigvam(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    Init(type);
}

BurningVigvam::~BurningVigvam()
{
    fireParticles.Release();
    burningImage.Release();
    plainImage.Release();
}

bool BurningVigvam::HasVariant(int32_t variant)
{
    return variant >= 0 && variant < static_cast<int32_t>(std::size(kVigvamLooks));
}

void BurningVigvam::Init(ObjectEditor* type)
{
    canBurn = true;
    burningInfo = &gGame->objectsInfo.BurningVigvam;
    burningTextKey = String("burning vigvam info");
    // This has to come before Ignite below, which makes the wigwam selectable again.
    selectable = acceptsTouch = false;
    if (HasVariant(type->Variant)) {
        const VigvamLook& look = kVigvamLooks[type->Variant];
        plainImage = NewAnimation(look.plain);
        burningImage = NewAnimation(look.burning);
        fireParticles = HandleOf<ParticlesObject>(
            NewParticlesObject(String("data\\particles\\tree_fire.pyro"),
                               GameObjectEditor::GetOrCreate(String(look.flames)), false));
    }
    Ignite();
    // Set after Ignite, so that the fire starts at full strength whatever the base class has done
    // with the level.
    burnLevel = 1.0f;
    goalLink = LevelGoal(kExtinguishVigvamGoal);
    goalBound = true;
    const float warmUp = Random::Float(kFlamesEarliest, kFlamesLatest);
    if (fireParticles) {
        // One long update moves the particles ahead by the whole warm-up. A variant without a row
        // has no particles, hence the check.
        fireParticles->Update(warmUp);
    }
}

void BurningVigvam::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    if (fireParticles) {
        GameScreen::Add(gGame->currentScreen, fireParticles);
    }
}

void BurningVigvam::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    if (fireParticles) {
        GameScreen::Remove(gGame->currentScreen, fireParticles);
    }
}

void BurningVigvam::UpdateBounds()
{
    // The plain picture gives the bounds in all states, so they do not change as the wigwam burns.
    FitToSprite(PlacedPosition(), plainImage.Get());
}

void BurningVigvam::Ignite()
{
    MapObject::Ignite();
    selectable = true;
}

void BurningVigvam::UpdateFire(float dt)
{
    if (!canBurn) {
        return;
    }
    // The base class updates the fire first, so the flames follow the state of this frame and not
    // of the last.
    MapObject::UpdateFire(dt);
    if (fireParticles) {
        fireParticles->FollowFire(*this);
    }
}

float BurningVigvam::GetFireIntensity()
{
    return BuildingObject::FireIntensityOf(burnLevel);
}

void BurningVigvam::Draw(Renderer* renderer)
{
    // Only a wigwam neither on fire nor burnt is drawn plain; a burnt one keeps going through
    // DrawFire after the fire is out.
    if (!IsOnFire() && !burnt) {
        if (plainImage) {
            plainImage->Draw(renderer, PlacedPosition(), Color::White);
        }
        return;
    }
    DrawFire(renderer);
    if (fireParticles) {
        DrawParticlesTinted(*fireParticles, renderer, Color::White.WithAlpha(GetFireIntensity()));
    }
}

void BurningVigvam::DrawFire(Renderer* renderer)
{
    const float glow = GetGlow();
    const FloatPoint at = PlacedPosition();
    // A cross-fade by glow: at 0.25 the plain picture gets a factor of 0.9375 and the burning one
    // 0.5; at 0 only the plain one shows, at 1 only the burning one. Once burnt, the plain picture
    // is left out and the other drawn in full.
    if (!burnt && plainImage) {
        plainImage->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(1.0f - glow * glow)));
    }
    if (burningImage) {
        const float alpha = burnt ? 1.0f : std::sqrt(glow);
        burningImage->Draw(renderer, at, Color::White.WithAlpha(alpha));
    }
}

void BurningVigvam::DoBurningAction()
{
    WorkStep water;
    water.action = String("water");
    water.duration = actionInfo->TimeCost;
    water.onStart = Delegate(ownIndex, &BurningVigvam::OnWaterStarted);
    // Progress goes straight to the base class; only the start and the finish need steps of their
    // own.
    water.onProgress = Delegate(ownIndex, &MapObject::OnWaterProgress);
    water.onFinish = Delegate(ownIndex, &BurningVigvam::OnWaterFinished);
    OrderStandardJob(*this, *actionInfo, water);
}

void BurningVigvam::OnWaterStarted(Handle step)
{
    // It stays unselectable after the water job too, until Ignite runs again.
    selectable = false;
    OnWaterStart(step);
}

void BurningVigvam::OnWaterFinished(Handle)
{
    burnLevel = 0.0f;
    workProgress = -1.0f;
    // The link is released after the advance, so a later fire put out no longer holds this goal.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
}

} // namespace Game
