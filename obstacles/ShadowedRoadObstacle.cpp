/*
 * Gives an obstacle a shadow that is a screen object of its own. The shadow points at shadowRecord
 * inside the obstacle, so UpdateBounds moves it by writing that record, and the destructor must
 * cut the link. Update ties its alpha to the work progress.
 */
#include "obstacles/ShadowedRoadObstacle.h"

#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/render/AlphaFactor.h"
#include "objects/AnimationObject.h"

namespace Game {

namespace {

// Under the road's objects, over the pits.
constexpr int32_t kShadowLayer = -2;

} // namespace

ShadowedRoadObstacle::ShadowedRoadObstacle()
{
    shadowRecord.Visible = false;
}

ShadowedRoadObstacle::~ShadowedRoadObstacle()
{
    // The record dies with this object; the shadow may outlive it.
    if (shadow) {
        shadow->instanceDescriptor = nullptr;
    }
    shadow.Release();
}

void ShadowedRoadObstacle::AddShadow(const Handle& screen, const char* picture)
{
    shadow = New<AnimationObject>(picture);
    // A plain pointer to a member of this object, which the destructor sets back to null.
    shadow->instanceDescriptor = &shadowRecord;
    shadow->layer = kShadowLayer;
    shadow->acceptsTouch = false;
    GameScreen::Add(screen, shadow);
}

void ShadowedRoadObstacle::OnRemove(Handle screen)
{
    RoadObstacle::OnRemove(screen);
    if (shadow) {
        GameScreen::Remove(screen, shadow);
    }
    if (Level* level = Level::Current()) {
        level->LinkQuestFlowers();
    }
}

void ShadowedRoadObstacle::Update(float dt)
{
    RoadObstacle::Update(dt);
    if (shadow) {
        // At progress 0.75 the shadow is down to 0.25.
        shadow->colour.a = Color::White.WithAlpha(AlphaFactor(1.0f - progress)).a;
    }
}

void ShadowedRoadObstacle::UpdateBounds()
{
    RoadObstacle::UpdateBounds();
    const FloatPoint at = PlacedPosition();
    shadowRecord.X = static_cast<int32_t>(at.x);
    shadowRecord.Y = static_cast<int32_t>(at.y);
    if (shadow) {
        // Must come after the record is written, or the shadow would lag one placement behind.
        shadow->UpdateBounds();
    }
}

} // namespace Game
