/*
 * Picks one of two goose folders by variant and leaves loading and playback to the inherited
 * idle-or-action helpers; the bounds follow the idle picture.
 */
#include "environment/DecorationGoose.h"

#include "descriptors/ObjectEditor.h"

namespace Game {

namespace {

constexpr const char* kGooseFolders[] = {
    "data\\images\\objects\\Decorations\\Gooses\\Goose1\\",
    "data\\images\\objects\\Decorations\\Gooses\\Goose2\\",
};

} // namespace

DecorationGoose::DecorationGoose(ObjectEditor* type)
{
    Init(type);
}

void DecorationGoose::Init(ObjectEditor* type)
{
    // The variant indexes kGooseFolders, so anything but 0 and 1 has to leave before the lookup.
    if (!HasVariant(type->Variant)) {
        return;
    }
    LoadIdleAndActions(kGooseFolders[type->Variant], {"idle", "small_flitter", "flitter"}, idle,
                       smallFlitter, flitter);
}

void DecorationGoose::Update(float dt)
{
    UpdateIdleOrAction(dt, idle, smallFlitter, flitter);
}

void DecorationGoose::UpdateBounds()
{
    FitToSprite(PlacedPosition(), idle.Get());
}

} // namespace Game
