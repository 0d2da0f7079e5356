/*
 * Leaves the loading and playing of its three animations to inherited helpers, and fits the bounds
 * to the idle picture even while the elk shakes or looks.
 */
#include "environment/DecorationElk.h"

namespace Game {

namespace {

constexpr const char* kElkFolder = "data\\images\\objects\\Decorations\\Elk\\";

} // namespace

DecorationElk::DecorationElk(ObjectEditor* type)
{
    Init(type);
}

void DecorationElk::Init(ObjectEditor*)
{
    LoadIdleAndActions(kElkFolder, {"idle", "look", "shake"}, idle, look, shake);
}

void DecorationElk::Update(float dt)
{
    UpdateIdleOrAction(dt, idle, shake, look);
}

void DecorationElk::UpdateBounds()
{
    FitToSprite(PlacedPosition(), idle.Get());
}

} // namespace Game
