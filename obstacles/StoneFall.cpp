/*
 * Drops a boulder onto a road, lets it bounce once and keeps it there until workers have picked it
 * apart. Activate gives it speed, Update moves it along an arc from startY and calls Land once it
 * passes the ground, and the second landing sets speed to 0. A speed of 0 together with active is
 * how Update knows that the boulder is at rest. OnWorkFinished restores the hidden state, so that
 * the next Activate finds the boulder above the scene again.
 */
#include "obstacles/StoneFall.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"
#include "objects/FallArc.h"
#include "objects/ObjectsInfo.h"
#include "obstacles/RoadObstacle.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int32_t kFallVariants = 3;
// The height over which the shadow fades in.
constexpr float kFallShadowHeight = 50.0f;
constexpr int32_t kFallingLayer = 6;
constexpr int32_t kSlapLayer = 5;

String StonePath(int32_t variant, const char* suffix)
{
    return String("data\\images\\objects\\RoadObstacles\\stone\\stone_fall_") +
           String::FromInt(variant) + String(suffix);
}

HandleOf<ParticlesObject> NewFallDust(const char* descriptor, const char* effect)
{
    return HandleOf<ParticlesObject>(NewParticlesObject(
        String(effect), GameObjectEditor::GetOrCreate(String(descriptor)), true));
}

} // namespace

StoneFall::StoneFall(ObjectEditor* type, GameObjectEditor* placement)
{
    typeDescriptor = type;
    instanceDescriptor = placement;
    Init(type->Variant);
}

StoneFall::~StoneFall() = default;

bool StoneFall::HasVariant(int32_t variant)
{
    return variant >= 0 && variant < kFallVariants;
}

void StoneFall::Init(int32_t variant)
{
    actionInfo = &gGame->objectsInfo.StoneFall;
    textKey = String("stone fall info");
    if (HasVariant(variant)) {
        stoneImage = NewAnimation(StonePath(variant, ""));
        shadowImage = NewAnimation(StonePath(variant, "_shadow"));
    }
    fallDust = NewFallDust("Objects\\StoneFall\\Particles", "data\\particles\\stone_fall.pyro");
    slapDust = NewFallDust("Objects\\StoneFall\\SlapParticles", "data\\particles\\stone_slap.pyro");
    slapDust->layer = kSlapLayer;
    ReturnAbove();
    bounces = 0;
    spinAngle = speed = countdown = 0.0f;
    fade = 1.0f;
    layer = kFallingLayer;
    armed = false;
    // A hidden boulder blocks nothing until it is armed.
    outlineIndex = hiddenVariant;
    goalLink = LevelGoal(RoadObstacle::kRoadWoodsGoal);
    goalBound = true;
}

void StoneFall::ReturnAbove()
{
    // With the top edge one picture height above 0, the bottom edge lies exactly at 0: a boulder
    // 80 high starts at -80. The picture has to be loaded before this runs, or the start would be
    // 0.
    startY = fallY = stoneImage ? -stoneImage->GetHeight() : 0.0f;
    startX = fallX = PlacedPosition().x;
}

void StoneFall::UpdateBounds()
{
    FitToSprite(PlacedPosition(), stoneImage.Get());
}

void StoneFall::Update(float dt)
{
    DynamicObstacle::Update(dt);
    if (active && speed != 0.0f) {
        // Despite its name this runs upwards here, as the seconds since the current fall or bounce
        // set off.
        countdown += dt;
        const float arc = FallArcY(startY, speed, countdown);
        if (arc > y) {
            Land();
        } else {
            fallY = arc;
        }
        spinAngle += spinSpeed * dt;
    }
    // Speed is also 0 before the fall, hence the test of active. A fade below 1 means that picking
    // has begun, and the boulder is then not made selectable again.
    if (active && speed == 0.0f && fade == 1.0f && armed) {
        selectable = true;
    }
    const FloatPoint dust{fallX + w / 2.0f, fallY + h / 2.0f};
    fallDust->anchor = dust;
    slapDust->anchor = dust;
}

void StoneFall::Land()
{
    fallY = y;
    if (bounces >= 1) {
        speed = 0.0f;
        layer = 0;
        roadObstacle = true;
        return;
    }
    PlayEffectSound("stone_fall", {x, y});
    // The factor is negative, so 1000 down becomes 100 up. The new arc starts from the ground with
    // its clock at 0.
    speed *= kBounce;
    ++bounces;
    startY = fallY;
    countdown = 0.0f;
    fallDust->Stop();
    slapDust->Start(0.0f);
}

float StoneFall::ShadowAlpha() const
{
    // Measured from the ground up: at 25 points the height is 0.5 and the squared rest 0.25, at 10
    // points 0.2 and 0.64, and from 50 points on the shadow is gone.
    const float height = std::clamp((y - fallY) / kFallShadowHeight, 0.0f, 1.0f);
    return AlphaFactor((1.0f - height) * (1.0f - height) * fade);
}

void StoneFall::Draw(Renderer* renderer)
{
    if (shadowImage && shadowImage->sprite) {
        shadowImage->Draw(renderer, PlacedPosition(), Color::White.WithAlpha(ShadowAlpha()));
    }
    if (stoneImage && stoneImage->sprite) {
        const FloatPoint offset = stoneImage->Offset();
        stoneImage->DrawStretched(renderer, {x + offset.x, fallY + offset.y, w, h}, spinAngle,
                                  {0.5f, 0.5f}, Color::White.WithAlpha(AlphaFactor(fade)));
    }
    DynamicObstacle::Draw(renderer);
}

void StoneFall::DoAction()
{
    OrderClearing("pick", false);
}

void StoneFall::Activate()
{
    active = true;
    speed = kFallSpeed;
    bounces = 0;
    spinSpeed = Random::Float(-Math::HalfPi, Math::HalfPi);
    // The grit trails the boulder until its first landing.
    fallDust->Start(0.0f);
}

void StoneFall::OnWorkProgress(Handle step)
{
    DynamicObstacle::OnWorkProgress(step);
    // At a quarter of the work the boulder is drawn with a fade of 0.75, and its shadow is
    // weakened by the same factor.
    fade = 1.0f - workProgress;
}

void StoneFall::OnWorkFinished(Handle step)
{
    workProgress = -1.0f;
    acceptsTouch = hoverHighlight = selectable = false;
    armed = active = false;
    roadObstacle = false;
    // This has to be exactly 1 again, or Update would not make the next boulder selectable.
    fade = 1.0f;
    speed = spinAngle = 0.0f;
    bounces = 0;
    countdown = 0.0f;
    coolDown = kCoolDown;
    ReturnAbove();
    // The area is switched before the refresh, so that the grid is rebuilt with the road open.
    outlineIndex = hiddenVariant;
    RefreshLevelWalkGrid();
    BookGainAtSource(step, *actionInfo, Handle(ownIndex));
    PlayFinishSound();
}

} // namespace Game
