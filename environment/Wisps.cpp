/*
 * Owns a group of wisps and feeds them its state. The wisps join and leave the screen with the
 * group as objects of their own, and each Update changes the fade and hands it on with position,
 * hot spot and shape.
 */
#include "environment/Wisps.h"

#include "environment/Wisp.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "objects/Animation.h"

#include <algorithm>

namespace Game {

Wisps::Wisps()
{
    Init();
}

Wisps::Wisps(const Handle&, const Handle&) : Wisps() {}

Wisps::~Wisps()
{
    for (Handle& wisp : wisps) {
        wisp.Release();
    }
    wisps.Clear();
    shapeImage.Release();
}

void Wisps::Init()
{
    x = y = 0.0f;
    w = h = 100.0f;
    firstPoint = secondPoint = 0;
    active = false;
    fade = 0.0f;
    // Each wisp reads the group's position, size and type link while it is being built, so these
    // are set before the loop.
    typeDescriptor = &ownDescriptor;
    for (int32_t i = 0; i < kWispCount; ++i) {
        wisps.Add(New<Wisp>(Handle(ownIndex)));
    }
}

void Wisps::OnAdd(Handle screen)
{
    for (const Handle& wisp : wisps) {
        GameScreen::Add(screen, wisp);
    }
}

void Wisps::OnRemove(Handle screen)
{
    for (const Handle& wisp : wisps) {
        GameScreen::Remove(screen, wisp);
    }
}

void Wisps::UpdateBounds()
{
    // Without a placement the position set by an owner stands.
    if (instanceDescriptor != nullptr) {
        const FloatPoint at = PlacedPosition();
        x = at.x;
        y = at.y;
    }
}

void Wisps::Update(float dt)
{
    // A dt of 0.3 adds 0.1 while active and takes off 0.3 otherwise.
    fade = std::clamp(fade + (active ? dt / 3.0f : -dt), 0.0f, 1.0f);
    for (const Handle& wisp : wisps) {
        if (auto* light = ObjectAs<Wisp>(wisp)) {
            light->SyncWithOwner(Handle(ownIndex));
        }
    }
}

} // namespace Game
